// win32ui/input.cpp: focus, capture, key state, the cursor, mouse tracking
// and the activation calls, which are recorded and passed to the host.
#include <sys/syscall.h>
#include <unistd.h>

#include "window_table.h"

namespace win32ui {
namespace {

// LoadCursorW leaves this code behind for each name it can't match.
constexpr DWORD ERROR_RESOURCE_NAME_NOT_FOUND = 1814;

// The system cursors, by their resource numbers; the handle is the number.
constexpr int kSystemCursors[] = {32512, 32513, 32514, 32515, 32642, 32643,
                                  32644, 32645, 32646, 32648, 32649, 32650};

// One cursor for all threads, guarded by state().lock. It starts as null, so the first SetCursor
// call returns null.
HCURSOR g_cursor = nullptr;

}  // namespace

// Makes the window the single capture owner and returns the one before it, or null. Setting the
// same window again changes nothing and sends no message.
HWND SetCapture(HWND handle) {
    return guarded<HWND>(nullptr, "SetCapture", [&]() -> HWND {
        if (!findOwnWindow(handle))
            return nullptr;
        HWND previous;
        {
            // The scope ends before the old owner's procedure runs, so that procedure doesn't run
            // under a lock taken here. GetCapture already returns the new owner by then.
            std::lock_guard<std::recursive_mutex> locked(state().lock);
            previous = state().capture;
            state().capture = handle;
        }
        if (previous && previous != handle)
            callProcedure(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(handle));
        return previous;
    });
}

// Succeeds with no capture set as well; WM_CAPTURECHANGED then goes to nobody. Its lParam is 0
// here because no window takes over.
BOOL ReleaseCapture() {
    return guarded<BOOL>(FALSE, "ReleaseCapture", [&]() -> BOOL {
        HWND previous;
        {
            std::lock_guard<std::recursive_mutex> locked(state().lock);
            previous = state().capture;
            state().capture = nullptr;
        }
        if (previous)
            callProcedure(previous, WM_CAPTURECHANGED, 0, 0);
        return TRUE;
    });
}

HWND GetCapture() {
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    return state().capture;
}

// Repacks the stored key byte into the Win32 result: bit 7 (down) becomes the sign bit and bit 0
// (toggle) stays. A byte of 0x81 gives 0x8001, which is negative as a SHORT. Codes outside 0 to
// 255 read as 0, which also keeps the array index in range.
SHORT GetKeyState(int virtualKey) {
    if (virtualKey < 0 || virtualKey > 255)
        return 0;
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    BYTE key = state().keys[virtualKey];
    return SHORT(((key & 0x80) ? 0x8000 : 0) | (key & 1));
}

BOOL GetCursorPos(POINT* point) {
    if (!point) {
        setLastErrorCode(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    *point = state().cursor;
    return TRUE;
}

// Arms or cancels the leave notice for one window. There is a single tracked window, so a new
// request replaces the last one.
BOOL TrackMouseEvent(TRACKMOUSEEVENT* track) {
    return guarded<BOOL>(FALSE, "TrackMouseEvent", [&]() -> BOOL {
        if (!track || track->cbSize != sizeof(TRACKMOUSEEVENT)) {
            setLastErrorCode(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        if (!findWindow(track->hwndTrack))
            return FALSE;
        SUiState& ui = state();
        std::lock_guard<std::recursive_mutex> locked(ui.lock);
        if (track->dwFlags & TME_CANCEL) {
            // Cancelling touches the record only if it belongs to this window; another window's
            // request stays armed.
            if ((track->dwFlags & TME_LEAVE) && ui.mouseLeaveTracked == track->hwndTrack)
                ui.mouseLeaveTracked = nullptr;
            return TRUE;
        }
        if (!(track->dwFlags & TME_LEAVE))
            return TRUE;  // hovering is not reported here
        if (ui.lastMouseTarget != track->hwndTrack) {
            // Already outside: Win32 reports the leave at once.
            PostMessageW(track->hwndTrack, WM_MOUSELEAVE, 0, 0);
            return TRUE;
        }
        ui.mouseLeaveTracked = track->hwndTrack;
        return TRUE;
    });
}

HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name) {
    // MAKEINTRESOURCE names carry a number in the pointer. It is compared as a number and never
    // dereferenced, so 32512 with a null instance returns the handle 32512. Any non-null instance
    // fails.
    uintptr_t id = reinterpret_cast<uintptr_t>(name);
    if (!instance)
        for (int known : kSystemCursors)
            if (uintptr_t(known) == id)
                return reinterpret_cast<HCURSOR>(id);
    setLastErrorCode(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
}

HCURSOR SetCursor(HCURSOR cursor) {
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    HCURSOR previous = g_cursor;
    g_cursor = cursor;
    return previous;
}

BOOL DestroyCursor(HCURSOR) {
    return TRUE;  // every cursor here is a shared system cursor
}

// Moves the calling thread's focus. The new focus is stored before either message goes out, so
// GetFocus called from a WM_KILLFOCUS handler already returns the new window. The loser is told
// before the winner.
HWND SetFocus(HWND handle) {
    return guarded<HWND>(nullptr, "SetFocus", [&]() -> HWND {
        // Null is allowed: it clears the focus, and only WM_KILLFOCUS is sent.
        if (handle && !findOwnWindow(handle))
            return nullptr;
        HWND previous;
        {
            std::lock_guard<std::recursive_mutex> locked(state().lock);
            // The map creates a null entry on a thread's first call, so previous is null then.
            HWND& focus = state().focus[std::this_thread::get_id()];
            previous = focus;
            if (previous == handle)
                return previous;
            focus = handle;
        }
        if (previous)
            callProcedure(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(handle), 0);
        if (handle)
            callProcedure(handle, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
        return previous;
    });
}

HWND GetFocus() {
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    // find is used instead of operator[] so that a mere query adds no entry for the thread.
    auto found = state().focus.find(std::this_thread::get_id());
    return found == state().focus.end() ? nullptr : found->second;
}

// Records the window that topLevelOf finds for the handle, so the foreground entry may differ from
// the handle passed in. The host is told after the inner scope has released the lock.
BOOL SetForegroundWindow(HWND handle) {
    return guarded<BOOL>(FALSE, "SetForegroundWindow", [&]() -> BOOL {
        HWND top = topLevelOf(handle);
        if (!top) {
            setLastErrorCode(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        {
            std::lock_guard<std::recursive_mutex> locked(state().lock);
            state().foreground = top;
        }
        notifyHost(top, EHostChange::foreground);
        return TRUE;
    });
}

HWND GetForegroundWindow() {
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    return state().foreground;
}

// An unknown handle returns 0 and leaves *processId untouched. For a known one the process is this
// one, whichever thread made the window.
DWORD GetWindowThreadProcessId(HWND handle, DWORD* processId) {
    PWindow window = findWindow(handle);
    if (!window)
        return 0;
    if (processId)
        *processId = DWORD(getpid());
    return window->threadId;
}

// This is the kernel's thread id, not the std::thread::id that keys the focus map; the two can't
// be exchanged.
DWORD GetCurrentThreadId() { return DWORD(syscall(SYS_gettid)); }

BOOL AttachThreadInput(DWORD attach, DWORD attachTo, BOOL doAttach) {
    // One input state serves every thread here: the call is only recorded.
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    // Attaching and detaching both append an entry, and the ids aren't checked.
    state().attachCalls.push_back({attach, attachTo, doAttach});
    return TRUE;
}

}  // namespace win32ui
