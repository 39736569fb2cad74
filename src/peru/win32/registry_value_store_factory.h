// peru/win32/registry_value_store_factory.h: the factory of registry stores.
#pragma once

#include "peru/i_value_store_factory.h"
#include "peru/object.h"

namespace peru::win32 {

/// Serves "registry" URIs with a `CRegistryValueStore`, null for other
/// schemes. Stateless; any thread. Raises for an unknown base key.
class PERU_EXPORT CRegistryValueStoreFactory : public CObject, public virtual IValueStoreFactory {
public:
    CRegistryValueStoreFactory();
    ~CRegistryValueStoreFactory() override;

    P<IValueStore> createValueStore(const IURI* uri, int32_t flags) override;
};

}  // namespace peru::win32
