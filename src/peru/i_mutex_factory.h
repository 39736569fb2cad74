// peru/i_mutex_factory.h: the platform's maker of mutexes.
#pragma once

#include "peru/i_mutex.h"
#include "peru/p.h"

namespace peru {

class PERU_EXPORT IMutexFactory : public virtual IBase {
public:
    /// A new recursive mutex local to this process.
    virtual P<IMutex> create() = 0;
    /// A new named mutex shared with every process of this user that asks
    /// for the same name.
    virtual P<IMutex> createGlobal(const String& name) = 0;
};

}  // namespace peru
