// peru/gui/win32/folder_dialog.cpp: the folder browser: the start folder
// handed over in the browse callback, the chosen item ID list turned into a
// URI by the system object.
#include "peru/gui/win32/folder_dialog.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "peru/cast.h"
#include "peru/gui/win32/wide_text.h"
#include "peru/system.h"
#include "peru/uri_to_path.h"
#include "peru/win32/i_win32_system.h"
#include "win32ui_dialogs.h"

namespace peru::gui::win32 {

using namespace win32ui;

void CFolderDialog::setFolder(const IURI* folder) { m_folder = folder ? folder->clone() : nullptr; }

int CFolderDialog::browseCallback(HWND window, UINT message, LPARAM, LPARAM data) {
    auto* self = reinterpret_cast<CFolderDialog*>(data);
    if (message == BFFM_INITIALIZED && self && self->m_folder) {
        std::wstring path = toWide(uriToPathViaSystem(self->m_folder.get(), kUriToPathFallback));
        SendMessageW(window, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(path.c_str()));
    }
    return 0;
}

bool CFolderDialog::show() {
    peru::win32::IWin32System* system = cast<peru::win32::IWin32System>(getSystem().get());
    BROWSEINFOW request;
    request.hwndOwner = m_parent.ownerHandle();
    std::vector<wchar_t> displayName(size_t(MAX_PATH + 1), L'\0');
    request.pszDisplayName = displayName.data();
    std::wstring title = toWide(m_title);
    request.lpszTitle = title.c_str();
    request.ulFlags = BIF_RETURNONLYFSDIRS;
    if (system->isShell32VersionAtLeast(5, 0))
        request.ulFlags |= BIF_NEWDIALOGSTYLE;
    request.lpfn = &CFolderDialog::browseCallback;
    request.lParam = reinterpret_cast<LPARAM>(this);

    PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&request);
    if (!chosen)
        return false;
    P<IURI> folder;
    try {
        peru::win32::CItemIDList list(chosen, ILGetSize(chosen));
        folder = system->getURIFromItemIDList(&list, true);
    } catch (...) {
        system->freeShellMemory(chosen);
        throw;
    }
    system->freeShellMemory(chosen);
    if (!folder)
        return false;
    m_folder = folder;
    return true;
}

P<IFolderDialog> createFolderDialog(const String& title) {
    return newObject<CFolderDialog>(title);
}

}  // namespace peru::gui::win32
