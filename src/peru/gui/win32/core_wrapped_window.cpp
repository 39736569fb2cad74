// peru/gui/win32/core_wrapped_window.cpp: bringing an adopted top-level
// window to the foreground.
#include "peru/gui/win32/core_wrapped_window.h"

namespace peru::gui::win32 {

using namespace win32ui;

void CCoreWrappedWindow::toFront() {
    HWND hwnd = getHWND();
    DWORD windowThread = GetWindowThreadProcessId(hwnd, nullptr);
    HWND foreground = GetForegroundWindow();
    DWORD foregroundThread = foreground ? GetWindowThreadProcessId(foreground, nullptr) : 0;
    // Without a foreground window there is no input to join.
    if (foregroundThread == 0 || foregroundThread == windowThread) {
        SetForegroundWindow(hwnd);
        return;
    }
    AttachThreadInput(foregroundThread, windowThread, TRUE);
    SetForegroundWindow(hwnd);
    AttachThreadInput(foregroundThread, windowThread, FALSE);
}

}  // namespace peru::gui::win32
