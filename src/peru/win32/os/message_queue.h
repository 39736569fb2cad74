// peru/win32/os/message_queue.h: per-thread message queues, message windows
// and window timers. A window belongs to the thread that made it; any thread
// may post to it. Due timers are not queued: a read of the queue makes one
// WM_TIMER for a due timer when no posted message waits, so ticks missed while
// the thread was busy coalesce into one. On the process's main thread the
// queue is also a GSource of GLib's default main context, so a running GLib
// (or wxGTK) loop dispatches its messages, also inside nested loops; and a
// wait of the main thread for its next message runs GLib's default context
// meanwhile (so GTK, wx timers and other sources go on), while the queue's
// source holds its messages back for the waiting loop.
#pragma once

#include <cstdint>

#include "peru/win32/win32_types.h"
#include "peru_export.h"

namespace peru::win32::os {

/// Receives the messages dispatched to one window, on the window's thread.
class PERU_EXPORT IWindowProcedure {
public:
    virtual ~IWindowProcedure() = default;
    virtual LRESULT handleWindowMessage(const MSG& message) = 0;
};

/// A new window on the calling thread's queue; `procedure` must outlive it.
PERU_EXPORT HWND createWindow(IWindowProcedure* procedure);
/// Removes the window and its timers; messages still queued for it then reach
/// nobody. On the window's thread.
PERU_EXPORT void destroyWindow(HWND window);
/// Queues a message for the window on its thread's queue and wakes that
/// thread. Any thread. False when the window no longer exists.
PERU_EXPORT bool postMessage(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam);
/// Queues WM_QUIT for the calling thread; it is read after the posted
/// messages.
PERU_EXPORT void postQuitMessage(int exitCode);
/// Starts or restarts the timer `id` of the window: a WM_TIMER (wParam = id)
/// every `intervalMs` (at least 10 ms). Returns `id`, or 0 for an unknown
/// window or an id of 0.
PERU_EXPORT uintptr_t setTimer(HWND window, uintptr_t id, uint32_t intervalMs);
/// Stops the timer; false when it did not run.
PERU_EXPORT bool killTimer(HWND window, uintptr_t id);

/// Takes (or with `remove` false, looks at) the first message of the calling
/// thread's queue for `window` (null: any) whose id lies in [first, last]
/// (0, 0: all): posted messages first, then WM_QUIT, then a due timer.
PERU_EXPORT bool peekMessage(MSG& message, HWND window, uint32_t first, uint32_t last, bool remove);
/// Waits for the next message of the calling thread (null window: any) and
/// takes it. False for WM_QUIT.
PERU_EXPORT bool getMessage(MSG& message, HWND window);
/// Waits until the calling thread's queue may hold a message, at most
/// `timeoutMs` (negative: until then).
PERU_EXPORT void waitForMessage(int timeoutMs);
/// Hands the message to its window's procedure; 0 when the window is gone or
/// the message has none.
PERU_EXPORT LRESULT dispatchMessage(const MSG& message);
/// Makes the typed character of a key message, as the window system's loops
/// do before dispatching it: the windowing layer that keeps the key state
/// registers how (`setMessageTranslator`); without one nothing is made.
/// True when a character message was posted.
PERU_EXPORT bool translateMessage(const MSG& message);
/// The windowing layer's translation of key messages; null removes it.
PERU_EXPORT void setMessageTranslator(bool (*translate)(const MSG& message));
/// Milliseconds of the monotonic clock (or of the clock a test set).
PERU_EXPORT int64_t monotonicMilliseconds();
/// Replaces the clock of message times and timers; null restores the
/// monotonic clock. For tests.
PERU_EXPORT void setClockForTesting(int64_t (*milliseconds)());

}  // namespace peru::win32::os
