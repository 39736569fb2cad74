// peru/i_thread_manager.h: the platform's threads: starting them, sleeping,
// and telling threads apart.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/i_thread.h"
#include "peru/method_target.h"
#include "peru/p.h"

namespace peru {

/// The global thread manager, reached through `getThreadManager`
/// (thread_manager.h). Any thread may use it.
class PERU_EXPORT IThreadManager : public virtual IBase {
public:
    /// Starts a thread that runs a copy of `target` once. An error that
    /// escapes the method is reported on stderr and ends only that thread.
    /// Raises `CError` when no thread can be made.
    virtual P<IThread> createThread(const SMethodTarget& target) = 0;
    /// Gives up the processor: for about 1 ms with `pause`, else only to
    /// threads that are ready to run.
    virtual void yield(bool pause) = 0;
    virtual void sleep(uint32_t milliseconds) = 0;
    /// The calling thread's kernel id, zero-extended.
    virtual uint64_t getCurrentThreadId() = 0;
    /// True on the process's first thread.
    virtual bool isMainThread() = 0;
};

}  // namespace peru
