// peru/worker_manager.cpp: the worker manager base.
#include "peru/worker_manager.h"

#include <numeric>

#include "peru/time_manager.h"

namespace peru {

CWorkerManager::CWorkerManager() = default;
CWorkerManager::~CWorkerManager() {
    for (int32_t i = m_workers.getCount(); i-- > 0;)
        m_workers.get(i)->removeManager(this);
    m_interval = 0;
}

void CWorkerManager::addWorker(IWorker* worker) {
    m_workers.add(worker, false);
    updateInterval();
    worker->addManager(this);
}

void CWorkerManager::addOwnedWorker(IWorker* worker) {
    m_workers.add(worker, true);
    updateInterval();
    worker->addManager(this);
}

void CWorkerManager::addWorkerManager(IWorkerManager* manager) { addWorker(manager); }

void CWorkerManager::removeWorker(IWorker* worker) {
    // Told before its entry goes: an owning entry may hold the last reference.
    if (m_workers.contains(worker)) {
        worker->removeManager(this);
        m_workers.remove(worker);
    }
    updateInterval();
}

void CWorkerManager::workerIntervalChanged(IWorker*) { updateInterval(); }

void CWorkerManager::updateInterval() {
    int32_t tick = 0;
    for (int32_t i = 0; i < m_workers.getCount(); ++i) {
        int32_t interval = m_workers.get(i)->getWorkInterval();
        if (interval <= 0)
            continue;
        tick = tick == 0 ? interval : std::gcd(tick, interval);
        if (tick < 2) {
            tick = 1;
            break;
        }
    }
    m_interval = tick;
    for (int32_t i = m_managers.getCount(); i-- > 0;)
        if (i < m_managers.getCount())
            m_managers.get(i)->workerIntervalChanged(this);
}

void CWorkerManager::doWork() {
    stampWorkTime();
    // A worker may remove itself or others while it runs; the strong
    // reference keeps it alive until its call returns.
    for (int32_t i = m_workers.getCount(); i-- > 0;) {
        if (i >= m_workers.getCount())
            continue;
        P<IWorker> worker(m_workers.get(i));
        worker->doWork();
    }
}

int64_t CWorkerManager::getLastWorkTime() { return m_lastWorkTime; }

int32_t CWorkerManager::getWorkInterval() { return m_interval; }

void CWorkerManager::addManager(IWorkerManager* manager) { m_managers.add(manager, false); }

void CWorkerManager::removeManager(IWorkerManager* manager) { m_managers.remove(manager); }

void CWorkerManager::leaveManagers() {
    // Each removal takes this manager out of m_managers.
    for (int32_t i = m_managers.getCount(); i-- > 0;)
        if (IWorkerManager* manager = m_managers.get(i))
            manager->removeWorker(this);
}

void CWorkerManager::stampWorkTime() { m_lastWorkTime = getTimeManager()->getTimeMillis(); }

}  // namespace peru
