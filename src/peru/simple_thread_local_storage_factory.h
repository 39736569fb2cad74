// peru/simple_thread_local_storage_factory.h: the global maker of raw
// per-thread slots.
#pragma once

#include "peru/i_simple_thread_local_storage_factory.h"

namespace peru {

/// The global factory (a global object of the registry).
PERU_EXPORT const P<ISimpleThreadLocalStorageFactory>& getSimpleThreadLocalStorageFactory();

}  // namespace peru
