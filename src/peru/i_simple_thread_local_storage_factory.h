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
    /// The same, but a thread that ends while its pointer in the slot is not
    /// null hands that pointer to `onThreadEnd` (the slot reads null by
    /// then). Threads that end after the slot died are not reported.
    virtual P<ISimpleThreadLocalStorage> createWithThreadEnd(void (*onThreadEnd)(void* value)) = 0;
};

}  // namespace peru
