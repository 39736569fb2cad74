// peru/gui/win32/child_control.cpp: making common-control windows.
#include "peru/gui/win32/child_control.h"

#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/gui/win32/i_win32_core_window.h"
#include "peru/localize.h"
#include "win32ui_list_view.h"

namespace peru::gui::win32 {

using namespace win32ui;

HWND createChildControl(IWindow* owner, const wchar_t* className, DWORD style,
                        DWORD commonControls) {
    P<IWindow> parent = owner->getParentWindow();
    P<IBase> parentCore = parent ? parent->getNativeWindow() : P<IBase>();
    IWin32CoreWindow* parentWindow = cast<IWin32CoreWindow>(parentCore.get());
    if (!parentWindow)
        throw CError(localize("peru.gui.win32.CreateWindowError", "Error creating window."));
    if (commonControls) {
        INITCOMMONCONTROLSEX controls;
        controls.dwICC = commonControls;
        InitCommonControlsEx(&controls);
    }
    if (owner->isVisible())
        style |= WS_VISIBLE;
    auto id = reinterpret_cast<HMENU>(uintptr_t(parentWindow->allocateControlId()));
    HWND hwnd = CreateWindowExW(0, className, L"", style, 0, 0, 0, 0, parentWindow->getHWND(), id,
                                GetModuleHandleW(nullptr), nullptr);
    if (!hwnd)
        throw CError(localize("peru.gui.win32.CreateWindowError", "Error creating window."));
    return hwnd;
}

bool hasUnicodeCommonControls() {
    PROPSHEETPAGEW page;
    page.dwSize = 40;
    HPROPSHEETPAGE made = CreatePropertySheetPageW(&page);
    if (!made)
        return false;
    DestroyPropertySheetPage(made);
    return true;
}

}  // namespace peru::gui::win32
