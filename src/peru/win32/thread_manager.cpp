// peru/win32/thread_manager.cpp: starting threads, sleeping and thread ids.
#include "peru/win32/thread_manager.h"

#include "peru/win32/creators.h"
#include "peru/win32/os/thread.h"
#include "peru/win32/thread_impl.h"

namespace peru::win32 {

P<IThread> CThreadManager::createThread(const SMethodTarget& target) {
    P<CThreadImpl> thread = newObject<CThreadImpl>(target);
    thread->start();
    return thread;
}

void CThreadManager::yield(bool pause) {
    if (pause)
        os::sleepMilliseconds(1);
    else
        os::yieldProcessor();
}

void CThreadManager::sleep(uint32_t milliseconds) {
    os::sleepMilliseconds(milliseconds);
}

uint64_t CThreadManager::getCurrentThreadId() {
    return os::currentThreadId();
}

bool CThreadManager::isMainThread() {
    return os::isProcessMainThread();
}

P<IThreadManager> createThreadManager() {
    return newObject<CThreadManager>();
}

}  // namespace peru::win32
