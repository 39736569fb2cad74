// peru/value_store_manager.cpp: asking value-store factories in turn.
#include "peru/value_store_manager.h"

#include "peru/global_obj_factory.h"
#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"
#include "peru/win32/registry_value_store_factory.h"
#include "peru/xml_value_store_factory.h"

namespace peru {

// Finds a value store for a URI by offering it to a list of factories until one returns a store.
// Lookup, registration and removal take the same mutex, so the list cannot change in the middle of
// a search. The process-wide instance comes from the global object registry, which is given the
// creator function that fills in the standard factories.
CValueStoreManager::CValueStoreManager() : m_mutex(createMutex()) {}

CValueStoreManager::~CValueStoreManager() = default;

P<IValueStore> CValueStoreManager::createValueStore(const IURI* uri, int32_t flags) {
    CMutexLocker locked(m_mutex);
    for (int32_t i = 0; i < m_factories.getCount(); ++i) {
        // A null store means that this factory declines, and the next one is asked; null is
        // returned once they have all declined.
        P<IValueStore> store = m_factories.get(i)->createValueStore(uri, flags);
        if (store)
            return store;
    }
    return nullptr;
}

void CValueStoreManager::addValueStoreFactory(IValueStoreFactory* factory) {
    CMutexLocker locked(m_mutex);
    m_factories.add(P<IValueStoreFactory>(factory));
}

void CValueStoreManager::removeValueStoreFactory(IValueStoreFactory* factory) {
    CMutexLocker locked(m_mutex);
    m_factories.remove(P<IValueStoreFactory>(factory));
}

const P<IValueStoreManager>& getValueStoreManager() {
    // Only the address of this variable matters: it is unique in the process and serves as the
    // registry key.
    static char key;
    return getGlobalObject<IValueStoreManager>(&key, &createValueStoreManager);
}

P<IValueStoreManager> createValueStoreManager() {
    P<CValueStoreManager> manager = newObject<CValueStoreManager>();
    // The order of these two calls is the order of asking, so the registry factory gets each URI
    // before the XML one.
    manager->addValueStoreFactory(newObject<win32::CRegistryValueStoreFactory>().get());
    manager->addValueStoreFactory(newObject<CXmlValueStoreFactory>().get());
    return manager;
}

std::vector<P<IBase>> CValueStoreManager::getPartsForTesting() {
    CMutexLocker locker(m_mutex);
    // The copy holds its own references, so the caller can use it after the lock is released.
    std::vector<P<IBase>> parts;
    for (int32_t i = 0; i < m_factories.getCount(); ++i)
        parts.emplace_back(m_factories.get(i).get());
    return parts;
}

}  // namespace peru
