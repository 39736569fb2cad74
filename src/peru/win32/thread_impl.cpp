// peru/win32/thread_impl.cpp: the thread body, join and priorities.
#include "peru/win32/thread_impl.h"

#include <cstdio>
#include <exception>

#include "peru/exception.h"
#include "peru/mutex_factory.h"
#include "peru/thread_local_storage_manager.h"
#include "peru/win32/os/thread.h"

namespace peru::win32 {

namespace {

/// Nice values of the priority levels 0 (idle) to 6 (time critical).
constexpr int kNiceOfLevel[] = {19, 10, 5, 0, -5, -10, -15};

void reportEscapedError(uint32_t threadId, const char* text) {
    std::fprintf(stderr, "peru: an error escaped thread %u: %s\n", static_cast<unsigned>(threadId),
                 text);
}

}  // namespace

CThreadImpl::CThreadImpl(const SMethodTarget& target)
    : m_storage(getThreadLocalStorageManager()), m_finished(createSignal()), m_target(target) {
    m_finished->reset();
}

CThreadImpl::~CThreadImpl() = default;

void CThreadImpl::start() {
    // The thread's own reference, released when the thread ends.
    addRef();
    try {
        os::startDetachedThread(&CThreadImpl::runThread, this);
    } catch (...) {
        release();
        throw;
    }
}

void CThreadImpl::runThread(void* self) {
    CThreadImpl* thread = static_cast<CThreadImpl*>(self);
    thread->run();
    thread->release();
}

void CThreadImpl::run() {
    uint32_t threadId = os::currentThreadId();
    try {
        std::lock_guard<std::mutex> locked(m_stateLock);
        m_threadId = threadId;
        if (m_hasNice)
            os::setThreadNice(threadId, m_nice);
    } catch (const std::exception& error) {
        reportEscapedError(threadId, error.what());
    }
    // Nothing may leave a thread: an escaping error would end the process.
    try {
        m_target.run();
    } catch (const std::exception& error) {
        reportEscapedError(threadId, error.what());
    } catch (...) {
        reportEscapedError(threadId, "unknown error");
    }
    // Drop this thread's thread-local entries before anyone can see it end.
    try {
        getThreadLocalStorageManager()->removeThread(CThreadLocalStorageManager::kCallingThread);
    } catch (const std::exception& error) {
        reportEscapedError(threadId, error.what());
    }
    {
        std::lock_guard<std::mutex> locked(m_stateLock);
        m_ended = true;
    }
    m_finished->set();
}

void CThreadImpl::join(uint32_t timeoutMs) {
    if (m_finished->wait(0))
        return;
    {
        // The thread has not ended, so no other thread can have its id.
        std::lock_guard<std::mutex> locked(m_stateLock);
        if (m_threadId == os::currentThreadId())
            throw CError("thread cannot join itself");
    }
    if (!m_finished->wait(timeoutMs == 0 ? -1 : static_cast<int64_t>(timeoutMs)))
        throw CError("timeout for thread join reached");
}

void CThreadImpl::setPriority(int32_t level) {
    int nice = level >= 0 && level <= 6 ? kNiceOfLevel[level] : 0;
    // Under the lock the thread cannot end, so its id cannot pass to another
    // thread while we set its nice value.
    std::lock_guard<std::mutex> locked(m_stateLock);
    if (m_ended)
        return;
    if (m_threadId == 0) {
        m_hasNice = true;
        m_nice = nice;
        return;
    }
    os::setThreadNice(m_threadId, nice);
}

}  // namespace peru::win32
