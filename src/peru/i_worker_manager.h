// peru/i_worker_manager.h: a manager that drives workers at their common tick.
#pragma once

#include "peru/i_worker.h"

namespace peru {

/// A manager is itself a worker, so managers can be stacked.
class PERU_EXPORT IWorkerManager : public virtual IWorker {
public:
    /// Adds a frail entry, recomputes the tick and calls the worker's
    /// `addManager` with this manager.
    virtual void addWorker(IWorker* worker) = 0;
    /// The same with an owning entry: the manager keeps the worker alive
    /// until it is removed.
    virtual void addOwnedWorker(IWorker* worker) = 0;
    virtual void addWorkerManager(IWorkerManager* manager) = 0;
    virtual void removeWorker(IWorker* worker) = 0;
    /// A worker's interval changed; the argument is not used.
    virtual void workerIntervalChanged(IWorker* worker) = 0;
};

}  // namespace peru
