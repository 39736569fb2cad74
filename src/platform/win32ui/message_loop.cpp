// win32ui/message_loop.cpp: the Win32 loop calls over the calling thread's
// platform queue, which also serves the platform's message windows and
// timers; WM_PAINT is made when no other message waits, as on Win32.
#include "message_loop.h"

#include <chrono>
#include <cwctype>
#include <thread>

#include "window_table.h"

namespace win32ui {
namespace os = peru::win32::os;

namespace {

bool inRange(UINT message, UINT first, UINT last) {
    return (first == 0 && last == 0) || (message >= first && message <= last);
}

/// A window filter must name a live window; a thread's own messages (null)
/// and the platform's message windows are served too.
bool validFilter(HWND window) {
    if (!window || IsWindow(window))
        return true;
    setLastErrorCode(ERROR_INVALID_WINDOW_HANDLE);
    return false;
}

}  // namespace

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return guarded<BOOL>(FALSE, "PostMessageW", [&]() -> BOOL {
        if (!os::postMessage(window, message, wParam, lParam)) {
            setLastErrorCode(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        return TRUE;
    });
}

BOOL PeekMessageW(MSG* message, HWND window, UINT first, UINT last, UINT remove) {
    return guarded<BOOL>(FALSE, "PeekMessageW", [&]() -> BOOL {
        if (!message || !validFilter(window))
            return FALSE;
        MSG next;
        bool found = os::peekMessage(next, window, first, last, false);
        // Posted messages and WM_QUIT come before WM_PAINT, timers after it.
        if (found && next.message != WM_TIMER) {
            os::peekMessage(next, window, first, last, (remove & PM_REMOVE) != 0);
            *message = next;
            return TRUE;
        }
        if (inRange(WM_PAINT, first, last) && findPaintMessage(next, window)) {
            *message = next;  // stays until the window is validated
            return TRUE;
        }
        if (found) {
            os::peekMessage(next, window, WM_TIMER, WM_TIMER, (remove & PM_REMOVE) != 0);
            *message = next;
            return TRUE;
        }
        return FALSE;
    });
}

BOOL GetMessageW(MSG* message, HWND window, UINT first, UINT last) {
    return guarded<BOOL>(-1, "GetMessageW", [&]() -> BOOL {
        if (!message || !validFilter(window))
            return -1;
        while (!PeekMessageW(message, window, first, last, PM_REMOVE)) {
            if (first || last) {
                // Messages outside the range may wait, and the queue's wait
                // would not block for them: a range filter polls.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            } else if (window) {
                MSG next;
                if (os::getMessage(next, window)) {
                    *message = next;
                    return TRUE;
                }
            } else {
                os::waitForMessage(-1);
            }
        }
        return message->message == WM_QUIT ? FALSE : TRUE;
    });
}

void registerMessageTranslator() {
    os::setMessageTranslator(
        [](const MSG& message) { return TranslateMessage(&message) != FALSE; });
}

BOOL TranslateMessage(const MSG* message) {
    if (!message || message->message != WM_KEYDOWN)
        return FALSE;
    if (uint32_t(message->lParam) & kHostTypedKey)
        return FALSE;
    int key = int(message->wParam);
    wchar_t character = 0;
    bool shift = GetKeyState(VK_SHIFT) < 0;
    if (key >= 'A' && key <= 'Z')
        character = shift ? wchar_t(key) : wchar_t(std::towlower(wchar_t(key)));
    else if ((key >= '0' && key <= '9') || key == VK_SPACE || key == VK_RETURN ||
             key == VK_BACK || key == VK_TAB || key == VK_ESCAPE)
        character = wchar_t(key);
    if (!character)
        return FALSE;
    return PostMessageW(message->hwnd, WM_CHAR, WPARAM(character), message->lParam);
}

LRESULT DispatchMessageW(const MSG* message) {
    if (!message)
        return 0;
    return guarded<LRESULT>(0, "DispatchMessageW",
                            [&] { return os::dispatchMessage(*message); });
}

void PostQuitMessage(int exitCode) {
    guarded<int>(0, "PostQuitMessage", [&] {
        os::postQuitMessage(exitCode);
        return 0;
    });
}

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT intervalMs, void* timerProc) {
    return guarded<UINT_PTR>(0, "SetTimer", [&]() -> UINT_PTR {
        // Timer call-backs are not stood in: every timer here is a WM_TIMER.
        if (!window || timerProc) {
            setLastErrorCode(ERROR_INVALID_PARAMETER);
            return 0;
        }
        UINT_PTR started = os::setTimer(window, id, intervalMs);
        if (!started)
            setLastErrorCode(ERROR_INVALID_WINDOW_HANDLE);
        return started;
    });
}

BOOL KillTimer(HWND window, UINT_PTR id) {
    return guarded<BOOL>(FALSE, "KillTimer", [&]() -> BOOL {
        if (os::killTimer(window, id))
            return TRUE;
        setLastErrorCode(IsWindow(window) ? ERROR_INVALID_PARAMETER
                                          : ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    });
}

}  // namespace win32ui
