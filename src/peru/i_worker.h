// peru/i_worker.h: an object that wants periodic work on the thread of its
// worker manager.
#pragma once

#include <cstdint>

#include "peru/i_base.h"

namespace peru {

class IWorkerManager;

/// Called by the managers it is registered with (the system object drives
/// them on the GUI thread).
class PERU_EXPORT IWorker : public virtual IBase {
public:
    virtual void doWork() = 0;
    /// Milliseconds of the time manager when `doWork` last ran.
    virtual int64_t getLastWorkTime() = 0;
    /// The wished interval in ms; 0 for none.
    virtual int32_t getWorkInterval() = 0;
    /// Remembers (frail) a manager that holds this worker.
    virtual void addManager(IWorkerManager* manager) = 0;
    virtual void removeManager(IWorkerManager* manager) = 0;
};

}  // namespace peru
