// kvr2/common/embedded_mutex.h: `CEmbeddedMutex`, a lock together with the
// interface it guards.
#pragma once

#include "peru/i_mutex.h"
#include "peru/mutex_factory.h"
#include "peru/p.h"

namespace kvr2::common {

/// Held by value in the boxed wrappers, which give several of them one
/// shared mutex: locking any of them excludes the others. `object` may be
/// null. Its users lock it before they touch `object`.
template <class T>
class CEmbeddedMutex {
public:
    /// With `ownMutex` it makes a mutex of its own; else the owner assigns one.
    explicit CEmbeddedMutex(bool ownMutex) {
        if (ownMutex)
            mutex = peru::createMutex();
    }
    void lock() { mutex->lock(); }
    void unlock() { mutex->unlock(); }
    bool tryLock() { return mutex->tryLock(); }

    peru::P<peru::IMutex> mutex;
    peru::P<T> object;
};

}  // namespace kvr2::common
