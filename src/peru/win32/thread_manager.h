// peru/win32/thread_manager.h: the platform's thread manager over kernel
// threads.
#pragma once

#include "peru/i_thread_manager.h"
#include "peru/object.h"

namespace peru::win32 {

/// Made by `createThreadManager`, held by the registry; any thread may use it.
/// Its threads are `CThreadImpl` objects.
class PERU_EXPORT CThreadManager : public CObject, public virtual IThreadManager {
public:
    P<IThread> createThread(const SMethodTarget& target) override;
    void yield(bool pause) override;
    void sleep(uint32_t milliseconds) override;
    uint64_t getCurrentThreadId() override;
    /// The main thread is the one whose id is the process id.
    bool isMainThread() override;
};

}  // namespace peru::win32
