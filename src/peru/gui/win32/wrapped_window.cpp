// peru/gui/win32/wrapped_window.cpp: adopting a native window and copying
// its state into the toolkit window.
#include "peru/gui/win32/wrapped_window.h"

#include "peru/gui/win32/core_wrapped_window.h"

namespace peru::gui::win32 {

using namespace win32ui;

CWrappedWindow::CWrappedWindow(HWND hwnd, IValueList* initialValues, IWindowSystem* windowSystem)
    : CWindow(initialValues, windowSystem), m_hwnd(hwnd) {
    createCoreWindow();
    // Through the ordinary setters, so that listeners and layout see
    // ordinary changes; they may hand the same state back to the handle.
    ICoreWindow* core = getCoreWindow();
    setPosition(core->getPosition());
    setSize(core->getSize());
    setVisible((DWORD(GetWindowLongW(m_hwnd, GWL_STYLE)) & WS_VISIBLE) != 0);
    setEnabled(IsWindowEnabled(m_hwnd) != FALSE);
}

CWrappedWindow::~CWrappedWindow() = default;

void CWrappedWindow::createCoreWindow() {
    if (getCoreWindow())
        destroyCoreWindow();
    P<CCoreWrappedWindow> core = newObject<CCoreWrappedWindow>(this, m_hwnd);
    setCoreWindow(core.get());
}

}  // namespace peru::gui::win32
