// peru/i_mutex.h: the recursive mutex of the base library.
#pragma once

#include "peru/i_base.h"

namespace peru {

/// A recursive mutex: the thread that holds it may take it again and must
/// release it as often. Made by `createMutex` (see mutex_factory.h).
class PERU_EXPORT IMutex : public virtual IBase {
public:
    virtual void lock() = 0;
    virtual void unlock() = 0;
    /// True when the mutex was taken.
    virtual bool tryLock() = 0;
};

}  // namespace peru
