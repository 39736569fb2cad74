// peru/win32/thread_impl.h: a thread started for a method target, with its
// finished signal. Made by the thread manager.
#pragma once

#include <cstdint>
#include <mutex>

#include "peru/i_signal.h"
#include "peru/i_thread.h"
#include "peru/method_target.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/thread_local_storage_manager.h"

namespace peru::win32 {

/// Runs its own copy of a method target once on a detached kernel thread.
/// While the thread runs it holds a reference to this object, so the object
/// outlives it. An error escaping the method is reported on stderr and ends
/// the thread normally. Any thread may use the object.
class PERU_EXPORT CThreadImpl : public CObject, public virtual IThread {
public:
    /// Copies `target`; the thread starts with `start`.
    explicit CThreadImpl(const SMethodTarget& target);
    ~CThreadImpl() override;

    /// Starts the thread; raises `CError` when the system refuses.
    void start();

    void join(uint32_t timeoutMs) override;
    void setPriority(int32_t level) override;

private:
    static void runThread(void* self);
    void run();

    P<CThreadLocalStorageManager> m_storage;
    P<ISignal> m_finished;
    SMethodTarget m_target;
    std::mutex m_stateLock;
    uint32_t m_threadId = 0;  // guarded by m_stateLock; 0 until the thread runs
    bool m_ended = false;     // guarded by m_stateLock
    bool m_hasNice = false;   // guarded by m_stateLock; a level set before the thread ran
    int m_nice = 0;           // guarded by m_stateLock
};

}  // namespace peru::win32
