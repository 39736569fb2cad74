// peru/gui/window_system_base.h: the platform-independent half of every
// window system: the core-window factory registry and the worker manager,
// under one lock.
#pragma once

#include <cstdint>

#include "peru/gui/i_window_system.h"
#include "peru/i_mutex.h"
#include "peru/i_partitioned_bucket.h"
#include "peru/p.h"
#include "peru/worker_manager.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Keeps the factories of each key in registration order (a partitioned
/// bucket holding references) and drives attached workers at the greatest
/// common divisor of their intervals. The platform window system derives
/// from it, registers its factories and runs `doWork` from its timer. Any
/// thread: one re-entrant lock guards the registry and the worker lists,
/// held for one operation at a time; `doWork` runs the workers outside it,
/// so a worker may wait for a thread that uses the window system. Raises
/// `CNoSuchObjectError` from `getCoreWindowFactory` only.
class PERU_GUI_EXPORT CWindowSystemBase : public CWorkerManager, public virtual IWindowSystem {
public:
    CWindowSystemBase();
    ~CWindowSystemBase() override;

    // IWindowSystem
    void registerCoreWindowFactory(const String& key, IBase* factory) override;
    bool unregisterCoreWindowFactory(const String& key, IBase* factory) override;
    P<IBase> getCoreWindowFactory(const String& key) override;
    P<IBase> findCoreWindowFactory(const String& key) override;
    P<IEnum> getCoreWindowFactories(const String& key) override;

    // IWorkerManager and IWorker, each under the lock.
    void addWorker(IWorker* worker) override;
    void addOwnedWorker(IWorker* worker) override;
    void addWorkerManager(IWorkerManager* manager) override;
    void removeWorker(IWorker* worker) override;
    void workerIntervalChanged(IWorker* worker) override;
    void updateInterval() override;
    /// Stamps the time and takes the workers of the moment under the lock,
    /// then runs them outside it, the last attached first; a worker removed
    /// meanwhile is held until its call ends.
    void doWork() override;
    int64_t getLastWorkTime() override;
    int32_t getWorkInterval() override;
    void addManager(IWorkerManager* manager) override;
    void removeManager(IWorkerManager* manager) override;

protected:
    /// The window system's one lock (re-entrant); derived window systems
    /// guard their own state with it too.
    IMutex* getLock() const { return m_lock.get(); }

private:
    P<IPartitionedBucket> m_factories;  // guarded by m_lock
    P<IMutex> m_lock;
};

}  // namespace peru::gui
