// peru/worker_manager.h: the worker manager base: a frail list of workers and
// the greatest common divisor of their intervals as its tick.
#pragma once

#include "peru/frail_array.h"
#include "peru/i_worker_manager.h"
#include "peru/object.h"

namespace peru {

/// Base of the managers (the system object is one). Not locked: subclasses
/// used from several threads wrap the operations in their own lock. On
/// destruction every worker still registered is told `removeManager`, so a
/// nested manager never calls back into a dead one.
class PERU_EXPORT CWorkerManager : public CObject, public virtual IWorkerManager {
public:
    CWorkerManager();
    ~CWorkerManager() override;

    void addWorker(IWorker* worker) override;
    void addOwnedWorker(IWorker* worker) override;
    void addWorkerManager(IWorkerManager* manager) override;
    void removeWorker(IWorker* worker) override;
    void workerIntervalChanged(IWorker* worker) override;

    /// Stamps the time and calls every worker, last first.
    void doWork() override;
    int64_t getLastWorkTime() override;
    int32_t getWorkInterval() override;
    void addManager(IWorkerManager* manager) override;
    void removeManager(IWorkerManager* manager) override;

    /// Sets the tick to the GCD of the workers' non-zero intervals (0 for
    /// none, 1 below 2) and tells this manager's own managers, last first.
    virtual void updateInterval();

protected:
    int32_t getWorkerCount() const { return m_workers.getCount(); }
    IWorker* getWorker(int32_t index) const { return m_workers.get(index); }
    void stampWorkTime();
    /// Leaves every manager this one was added to. For destructors: it asks
    /// no global object, so it is safe while the globals are being released.
    void leaveManagers();

private:
    TFrailArray<IWorker> m_workers;
    int32_t m_interval = 0;
    int64_t m_lastWorkTime = 0;
    TFrailArray<IWorkerManager> m_managers;
};

}  // namespace peru
