// peru/gui/window_system_registry.cpp: the table under one mutex.
#include "peru/gui/window_system_registry.h"

#include "peru/global_obj_factory.h"
#include "peru/mutex_factory.h"

namespace peru::gui {

CWindowSystemRegistry::CWindowSystemRegistry() : m_mutex(createMutex()) {}

CWindowSystemRegistry::~CWindowSystemRegistry() {
    m_systems.clear();
}

void CWindowSystemRegistry::put(const String& name, IWindowSystem* system) {
    CMutexLocker locked(m_mutex);
    m_systems.insert(name, P<IWindowSystem>(system));
}

P<IWindowSystem> CWindowSystemRegistry::find(const String& name) {
    CMutexLocker locked(m_mutex);
    P<IWindowSystem> system;
    m_systems.lookup(name, system);
    return system;
}

int32_t CWindowSystemRegistry::getEntryCount() {
    CMutexLocker locked(m_mutex);
    return m_systems.getEntryCount();
}

int32_t CWindowSystemRegistry::getBucketCountForTesting() {
    CMutexLocker locked(m_mutex);
    return m_systems.getBucketCount();
}

void CWindowSystemRegistry::setBucketCountForTesting(int32_t count) {
    CMutexLocker locked(m_mutex);
    m_systems.rehashToForTesting(count);
}

const P<CWindowSystemRegistry>& getWindowSystemRegistry() {
    static char key;
    return getGlobalObject<CWindowSystemRegistry>(&key, &createWindowSystemRegistry);
}

P<CWindowSystemRegistry> createWindowSystemRegistry() {
    return newObject<CWindowSystemRegistry>();
}

}  // namespace peru::gui
