// peru/win32/mutex_factory.cpp: process mutexes over std::recursive_mutex and
// named mutexes over a per-user lock file.
#include "peru/win32/mutex_factory.h"

#include <mutex>
#include <thread>

#include "peru/string.h"
#include "peru/win32/creators.h"
#include "peru/win32/os/file_lock.h"

namespace peru::win32 {

namespace {

class CMutex : public CObject, public virtual IMutex {
public:
    void lock() override { m_mutex.lock(); }
    void unlock() override { m_mutex.unlock(); }
    bool tryLock() override { return m_mutex.try_lock(); }

private:
    std::recursive_mutex m_mutex;
};

/// A lock file held with flock. flock belongs to the open file, not to the
/// thread, so the owning thread and its recursion depth are kept here; a
/// second thread of this process waits on the in-process mutex first.
class CGlobalMutex : public CObject, public virtual IMutex {
public:
    explicit CGlobalMutex(const String& name) : m_lock(os::CFileLock::openNamed(name)) {}

    void lock() override {
        m_inProcess.lock();
        if (m_depth++ == 0)
            m_lock.lockExclusive();
    }
    void unlock() override {
        if (--m_depth == 0)
            m_lock.unlock();
        m_inProcess.unlock();
    }
    bool tryLock() override {
        if (!m_inProcess.try_lock())
            return false;
        if (m_depth == 0 && !m_lock.tryLockExclusive()) {
            m_inProcess.unlock();
            return false;
        }
        ++m_depth;
        return true;
    }

private:
    std::recursive_mutex m_inProcess;
    int m_depth = 0;  // guarded by m_inProcess
    os::CFileLock m_lock;
};

}  // namespace

P<IMutex> CMutexFactory::create() {
    return newObject<CMutex>();
}

P<IMutex> CMutexFactory::createGlobal(const String& name) {
    return newObject<CGlobalMutex>(name);
}

P<IMutexFactory> createMutexFactory() {
    return newObject<CMutexFactory>();
}

}  // namespace peru::win32
