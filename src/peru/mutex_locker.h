// peru/mutex_locker.h: holds a mutex for the life of a scope.
#pragma once

#include "peru/i_mutex.h"
#include "peru/p.h"

namespace peru {

/// Keeps a reference to the mutex and holds it from construction to
/// destruction, also when an exception leaves the scope.
class CMutexLocker {
public:
    explicit CMutexLocker(IMutex* mutex) : m_mutex(mutex) { m_mutex->lock(); }
    explicit CMutexLocker(const P<IMutex>& mutex) : CMutexLocker(mutex.get()) {}
    ~CMutexLocker() { m_mutex->unlock(); }
    CMutexLocker(const CMutexLocker&) = delete;
    CMutexLocker& operator=(const CMutexLocker&) = delete;

private:
    P<IMutex> m_mutex;
};

}  // namespace peru
