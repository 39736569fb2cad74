// peru/i_thread.h: a running thread, as its starter sees it.
#pragma once

#include <cstdint>

#include "peru/i_base.h"

namespace peru {

/// A thread made by `createThread` (thread_manager.h). The object lives while
/// someone holds it or its thread runs; releasing it neither stops nor waits
/// for the thread. Any thread may use it.
class PERU_EXPORT IThread : public virtual IBase {
public:
    /// Waits for the thread's method to return: 0 waits without limit,
    /// another value that many milliseconds, then raises `CError` "timeout for
    /// thread join reached". A thread joining itself raises `CError`.
    virtual void join(uint32_t timeoutMs) = 0;
    /// Levels 0 (idle) to 6 (time critical), 3 and every other value normal.
    /// A level above normal that this user may not set is clamped to the
    /// highest allowed one. Nothing happens once the thread has ended.
    virtual void setPriority(int32_t level) = 0;
};

}  // namespace peru
