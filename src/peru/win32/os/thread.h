// peru/win32/os/thread.h: kernel threads: starting, ids, sleeping and nice
// values.
#pragma once

#include <cstdint>

#include "peru_export.h"

namespace peru::win32::os {

/// Starts a detached thread that runs `body(argument)`; `body` must not let
/// an exception escape. Raises `CError` "Error creating thread (<system
/// text>)." when the system refuses.
PERU_EXPORT void startDetachedThread(void (*body)(void*), void* argument);
/// The calling thread's kernel id.
PERU_EXPORT uint32_t currentThreadId();
/// True on the thread whose id is the process id.
PERU_EXPORT bool isProcessMainThread();
/// Sleeps for `milliseconds`, also when signals interrupt the sleep.
PERU_EXPORT void sleepMilliseconds(uint32_t milliseconds);
/// Lets threads that are ready to run go first.
PERU_EXPORT void yieldProcessor();
/// Sets the nice value (-20 to 19) of thread `threadId`. A value this user
/// may not set becomes the lowest it may set (or stays as it is). Raises
/// `CError` "Error setting thread priority" for other failures.
PERU_EXPORT void setThreadNice(uint32_t threadId, int nice);
/// `setThreadNice` that answers false, errno set, instead of raising.
PERU_EXPORT bool trySetThreadNice(uint32_t threadId, int nice);

}  // namespace peru::win32::os
