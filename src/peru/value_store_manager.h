// peru/value_store_manager.h: the value-store manager, its accessor and
// creator. The XML file store is in xml_value_store.h, the registry store in
// win32/registry_value_store.h.
#pragma once

#include <vector>

#include "peru/cleaning_simple_array.h"
#include "peru/i_mutex.h"
#include "peru/i_value_store_manager.h"
#include "peru/object.h"

namespace peru {

/// Asks its factories in the order of registration and answers the first
/// store made; an error of a factory passes to the caller. Made by
/// `createValueStoreManager`, held by the registry; any thread may use it:
/// m_mutex guards the list and is held while the factories are asked.
class PERU_EXPORT CValueStoreManager : public CObject, public virtual IValueStoreManager {
public:
    CValueStoreManager();
    ~CValueStoreManager() override;

    P<IValueStore> createValueStore(const IURI* uri, int32_t flags) override;
    void addValueStoreFactory(IValueStoreFactory* factory) override;
    void removeValueStoreFactory(IValueStoreFactory* factory) override;
    /// The parts the manager consults, in the order they were added.
    std::vector<P<IBase>> getPartsForTesting();

private:
    P<IMutex> m_mutex;
    TCleaningSimpleArray<P<IValueStoreFactory>> m_factories{10};  // guarded by m_mutex
};

/// The process-wide manager, made on first request by
/// `createValueStoreManager`.
PERU_EXPORT const P<IValueStoreManager>& getValueStoreManager();

/// The registry's creator: a `CValueStoreManager` holding first the registry
/// store factory, then the XML file store factory.
PERU_EXPORT P<IValueStoreManager> createValueStoreManager();

}  // namespace peru
