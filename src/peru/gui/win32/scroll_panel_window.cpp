// peru/gui/win32/scroll_panel_window.cpp: window classes and creation of the
// scroll-panel controls.
#include "peru/gui/win32/scroll_panel_window.h"

#include "peru/gui/win32/control_window.h"

namespace peru::gui::win32 {

using namespace win32ui;

HWND createScrollPanelWindow(IWindow* owner, const wchar_t* className, UINT classStyle) {
    WNDCLASSEXW windowClass;
    windowClass.style = classStyle;
    windowClass.lpfnWndProc = DefWindowProcW;  // replaced when the core window attaches
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<intptr_t>(COLOR_BTNFACE + 1));
    windowClass.lpszClassName = className;
    RegisterClassExW(&windowClass);
    return createControlWindow(owner, 0, className,
                               WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
}

}  // namespace peru::gui::win32
