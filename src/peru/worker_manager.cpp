// peru/worker_manager.cpp: the worker manager base.
#include "peru/worker_manager.h"

#include <numeric>

#include "peru/time_manager.h"

namespace peru {

CWorkerManager::CWorkerManager() = default;
CWorkerManager::~CWorkerManager() = default;

void CWorkerManager::addWorker(IWorker* worker) {
    m_workers.add(worker, false);
    updateInterval();
    worker->addManager(this);
}

void CWorkerManager::addWorkerManager(IWorkerManager* manager) { addWorker(manager); }

void CWorkerManager::removeWorker(IWorker* worker) {
    if (m_workers.remove(worker))
        worker->removeManager(this);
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
    for (int32_t i = m_workers.getCount(); i-- > 0;)
        if (i < m_workers.getCount())
            m_workers.get(i)->doWork();
}

int64_t CWorkerManager::getLastWorkTime() { return m_lastWorkTime; }

int32_t CWorkerManager::getWorkInterval() { return m_interval; }

void CWorkerManager::addManager(IWorkerManager* manager) { m_managers.add(manager, false); }

void CWorkerManager::removeManager(IWorkerManager* manager) { m_managers.remove(manager); }

void CWorkerManager::stampWorkTime() { m_lastWorkTime = getTimeManager()->getTimeMillis(); }

}  // namespace peru
