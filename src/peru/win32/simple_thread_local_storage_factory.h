// peru/win32/simple_thread_local_storage_factory.h: raw per-thread slots over
// pthread keys.
#pragma once

#include "peru/i_simple_thread_local_storage_factory.h"
#include "peru/object.h"

namespace peru::win32 {

/// Made by `createThreadLocalStorageFactory`, held by the registry; any thread
/// may use it. Each slot it makes owns one pthread key.
class PERU_EXPORT CSimpleThreadLocalStorageFactory
    : public CObject,
      public virtual ISimpleThreadLocalStorageFactory {
public:
    P<ISimpleThreadLocalStorage> create() override;
    P<ISimpleThreadLocalStorage> createWithThreadEnd(void (*onThreadEnd)(void* value)) override;
};

}  // namespace peru::win32
