// peru/gui/window_system_base.cpp: the factory registry and the locked
// worker manager.
#include "peru/gui/window_system_base.h"

#include <vector>

#include "peru/array.h"
#include "peru/empty_enum.h"
#include "peru/localize.h"
#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"
#include "peru/no_such_object_error.h"
#include "peru/partitioned_bucket.h"

namespace peru::gui {

CWindowSystemBase::CWindowSystemBase()
    : m_factories(newObject<CPartitionedBucket>()), m_lock(createMutex()) {}

CWindowSystemBase::~CWindowSystemBase() = default;

void CWindowSystemBase::registerCoreWindowFactory(const String& key, IBase* factory) {
    CMutexLocker locked(m_lock);
    m_factories->add(key, factory);
}

bool CWindowSystemBase::unregisterCoreWindowFactory(const String& key, IBase* factory) {
    // The bucket reads the null key as every key; here it names no factory.
    if (key->isNull())
        return false;
    CMutexLocker locked(m_lock);
    return m_factories->remove(key, factory);
}

P<IBase> CWindowSystemBase::getCoreWindowFactory(const String& key) {
    P<IBase> factory = findCoreWindowFactory(key);
    if (!factory) {
        throw CNoSuchObjectError(
            localize("peru.gui.CWindowSystemBase.noCoreWindowFactoryOfThisType",
                     "No core window factory of type %TYPE% was found.")
                .replace("%TYPE%", key));
    }
    return factory;
}

P<IBase> CWindowSystemBase::findCoreWindowFactory(const String& key) {
    P<IBase> first;
    if (key->isNull())
        return first;
    CMutexLocker locked(m_lock);
    P<IEnum> factories = m_factories->createEnum(key);
    if (factories->hasNext())
        factories->next(first);
    return first;
}

P<IEnum> CWindowSystemBase::getCoreWindowFactories(const String& key) {
    if (key->isNull())
        return newObject<CEmptyEnum>();
    // A copy taken under the lock: the caller walks it while other threads
    // may register factories.
    P<CArray> copy = CArray::create();
    {
        CMutexLocker locked(m_lock);
        copy->addAll(m_factories->createEnum(key).get());
    }
    return copy->createEnum();
}

void CWindowSystemBase::addWorker(IWorker* worker) {
    CMutexLocker locked(m_lock);
    CWorkerManager::addWorker(worker);
}

void CWindowSystemBase::addOwnedWorker(IWorker* worker) {
    CMutexLocker locked(m_lock);
    CWorkerManager::addOwnedWorker(worker);
}

void CWindowSystemBase::addWorkerManager(IWorkerManager* manager) {
    CMutexLocker locked(m_lock);
    CWorkerManager::addWorkerManager(manager);
}

void CWindowSystemBase::removeWorker(IWorker* worker) {
    CMutexLocker locked(m_lock);
    CWorkerManager::removeWorker(worker);
}

void CWindowSystemBase::workerIntervalChanged(IWorker* worker) {
    CMutexLocker locked(m_lock);
    CWorkerManager::workerIntervalChanged(worker);
}

void CWindowSystemBase::updateInterval() {
    CMutexLocker locked(m_lock);
    CWorkerManager::updateInterval();
}

void CWindowSystemBase::doWork() {
    std::vector<P<IWorker>> workers;
    {
        CMutexLocker locked(m_lock);
        stampWorkTime();
        for (int32_t i = 0; i < getWorkerCount(); ++i)
            workers.emplace_back(getWorker(i));
    }
    for (auto it = workers.rbegin(); it != workers.rend(); ++it)
        (*it)->doWork();
}

int64_t CWindowSystemBase::getLastWorkTime() {
    CMutexLocker locked(m_lock);
    return CWorkerManager::getLastWorkTime();
}

int32_t CWindowSystemBase::getWorkInterval() {
    CMutexLocker locked(m_lock);
    return CWorkerManager::getWorkInterval();
}

void CWindowSystemBase::addManager(IWorkerManager* manager) {
    CMutexLocker locked(m_lock);
    CWorkerManager::addManager(manager);
}

void CWindowSystemBase::removeManager(IWorkerManager* manager) {
    CMutexLocker locked(m_lock);
    CWorkerManager::removeManager(manager);
}

}  // namespace peru::gui
