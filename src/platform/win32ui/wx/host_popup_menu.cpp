// win32ui/wx/host_popup_menu.cpp: a stand-in menu as a wxMenu: string items
// keep their ids, texts ("&&" shows "&" in both), checked and disabled
// states; separators and sub-menus follow.
#include "host_popup_menu.h"

#include <memory>
#include <vector>

#include <wx/menu.h>
#include <wx/window.h>

#include "host.h"

namespace win32ui::wx {
namespace {

/// Fills `target` from `menu`; sub-menus become wx sub-menus.
void fillMenu(wxMenu& target, HMENU menu) {
    int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        std::vector<wchar_t> text(256);
        MENUITEMINFOW info;
        info.fMask = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_FTYPE | MIIM_STRING;
        info.dwTypeData = text.data();
        info.cch = UINT(text.size());
        if (!GetMenuItemInfoW(menu, UINT(i), TRUE, &info))
            continue;
        if (info.fType & MFT_SEPARATOR) {
            target.AppendSeparator();
            continue;
        }
        wxString label(text.data());
        wxMenuItem* item = nullptr;
        if (info.hSubMenu) {
            auto sub = std::make_unique<wxMenu>();
            fillMenu(*sub, info.hSubMenu);
            item = target.AppendSubMenu(sub.release(), label);
        } else {
            item = target.Append(int(info.wID), label, wxString(),
                                 (info.fState & MFS_CHECKED) ? wxITEM_CHECK : wxITEM_NORMAL);
            if (info.fState & MFS_CHECKED)
                item->Check(true);
        }
        item->Enable(!(info.fState & MFS_DISABLED));
    }
}

}  // namespace

UINT showHostPopupMenu(HMENU menu, POINT screen, HWND window) {
    HWND top = window;
    while (GetParent(top) && (GetWindowLongW(top, GWL_STYLE) & WS_CHILD))
        top = GetParent(top);
    wxWindow* frame = getHostWindow(top);
    if (!frame)
        return 0;
    wxMenu shown;
    fillMenu(shown, menu);
    // Runs GTK's menu loop until the menu closes.
    int chosen = frame->GetPopupMenuSelectionFromUser(shown, frame->ScreenToClient(
                                                                 wxPoint(screen.x, screen.y)));
    return chosen == wxID_NONE || chosen < 0 ? 0 : UINT(chosen);
}

}  // namespace win32ui::wx
