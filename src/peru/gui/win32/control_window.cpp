// peru/gui/win32/control_window.cpp: the native parent and HWND of a new
// control.
#include "peru/gui/win32/control_window.h"

#include <typeinfo>

#include "peru/cast.h"
#include "peru/gui/win32/create_window_error.h"
#include "win32ui_list_view.h"

namespace peru::gui::win32 {

using namespace win32ui;

IWin32CoreWindow* castToWin32CoreWindow(IBase* object) { return cast<IWin32CoreWindow>(object); }

HWND createControlWindow(IWindow* owner, DWORD exStyle, LPCWSTR className, DWORD style,
                         LPCWSTR title) {
    P<IWindow> parent = owner->getParentWindow();
    P<IBase> native = parent ? parent->getNativeWindow() : P<IBase>();
    // A parent that is missing or not realised has no native window either.
    if (!native)
        raiseCastError(parent ? static_cast<IBase*>(parent.get()) : static_cast<IBase*>(owner),
                       typeid(IWin32CoreWindow));
    IWin32CoreWindow* parentCore = castToWin32CoreWindow(native.get());
    if (owner->isVisible())
        style |= WS_VISIBLE;
    uint32_t id = parentCore->allocateControlId();
    HWND hwnd =
        CreateWindowExW(exStyle, className, title, style, 0, 0, 0, 0, parentCore->getHWND(),
                        reinterpret_cast<HMENU>(uintptr_t(id)), GetModuleHandleW(nullptr), nullptr);
    if (!hwnd)
        raiseCreateWindowError();
    return hwnd;
}

void initCommonControls(DWORD classes) {
    INITCOMMONCONTROLSEX controls;
    controls.dwICC = classes;
    InitCommonControlsEx(&controls);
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

void registerControlClass(LPCWSTR className, UINT style, HBRUSH background) {
    WNDCLASSEXW windowClass;
    windowClass.style = style;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = className;
    RegisterClassExW(&windowClass);
}

}  // namespace peru::gui::win32
