// peru/win32/registry_value_store_factory.cpp: registry URIs to stores.
#include "peru/win32/registry_value_store_factory.h"

#include "peru/win32/registry_value_store.h"

namespace peru::win32 {

CRegistryValueStoreFactory::CRegistryValueStoreFactory() = default;

CRegistryValueStoreFactory::~CRegistryValueStoreFactory() = default;

P<IValueStore> CRegistryValueStoreFactory::createValueStore(const IURI* uri, int32_t flags) {
    return createRegistryValueStore(uri, flags);
}

}  // namespace peru::win32
