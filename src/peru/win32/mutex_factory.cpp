// peru/win32/mutex_factory.cpp: process mutexes over std::recursive_mutex and
// named mutexes over a per-user lock file.
#include "peru/win32/mutex_factory.h"

#include <mutex>
#include <thread>

#include "peru/exception.h"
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
/// A lock file that cannot be opened raises `CException` "Error createing
/// global mutex <name>", a failed lock "Error locking global mutex <name>".
class CGlobalMutex : public CObject, public virtual IMutex {
public:
    explicit CGlobalMutex(const String& name) : m_lock(openLock(name)), m_name(name) {}

    void lock() override {
        m_inProcess.lock();
        if (m_depth == 0) {
            try {
                m_lock.lockExclusive();
            } catch (const CException&) {
                m_inProcess.unlock();
                throw CException(String("Error locking global mutex ") + m_name, String(SNull()));
            }
        }
        ++m_depth;
    }
    void unlock() override {
        if (--m_depth == 0)
            m_lock.unlock();
        m_inProcess.unlock();
    }
    bool tryLock() override {
        if (!m_inProcess.try_lock())
            return false;
        bool taken = false;
        try {
            taken = m_depth > 0 || m_lock.tryLockExclusive();
        } catch (const CException&) {
            // A lock that fails for another reason than being held is not
            // taken; the caller sees the same answer as for a held one.
        }
        if (!taken) {
            m_inProcess.unlock();
            return false;
        }
        ++m_depth;
        return true;
    }

private:
    static os::CFileLock openLock(const String& name) {
        try {
            return os::CFileLock::openNamed(name);
        } catch (const CException&) {
            throw CException(String("Error createing global mutex ") + name, String(SNull()));
        }
    }

    std::recursive_mutex m_inProcess;
    int m_depth = 0;  // guarded by m_inProcess
    os::CFileLock m_lock;
    const String m_name;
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
