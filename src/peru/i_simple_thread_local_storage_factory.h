// peru/i_simple_thread_local_storage_factory.h: the maker of raw per-thread
// slots.
#pragma once

#include "peru/i_base.h"
#include "peru/i_simple_thread_local_storage.h"
#include "peru/p.h"

namespace peru {

/// Reached through `getSimpleThreadLocalStorageFactory`; any thread may use it.
class PERU_EXPORT ISimpleThreadLocalStorageFactory : public virtual IBase {
public:
    /// A new slot; raises `CError` when the system has no slot left.
    virtual P<ISimpleThreadLocalStorage> create() = 0;
};

}  // namespace peru
