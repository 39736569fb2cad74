// peru/dynamic_memory_object_swapper.h: `CDynamicMemoryObjectSwapper`, the
// swapper with its periodic swap-out pass, and the accessor of the
// process-wide one.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "peru/i_dynamic_memory_object_swapper.h"
#include "peru/i_mutex.h"
#include "peru/i_signal.h"
#include "peru/i_swap_storage_block.h"
#include "peru/i_swap_storage_manager.h"
#include "peru/i_worker.h"
#include "peru/i_worker_manager.h"
#include "peru/object.h"
#include "peru/p.h"

namespace peru {

/// Swaps out registered objects whose registration is older than the delay
/// (60000 ms at first), newest due first, each into its own swap storage
/// block. The passes run every 100 ms as a worker of the manager given at
/// construction: for the process-wide swapper that is the system object, so
/// objects are swapped out on the GUI thread, where the objects that hold
/// toolkit pictures may be touched. An object's content is freed only once
/// its bytes are on the disk: when storing fails the object gets its content
/// back from memory, stays registered and is tried again after another
/// delay; the failure is logged under "peru::swapper".
///
/// Made with `newObject` or reached through `getDynamicMemoryObjectSwapper`.
/// Any thread may register, retrieve and remove. Locks, always taken in this
/// order: the swap lock (one swap-out, restore or removal at a time), the
/// objects lock (the object list), the queue lock (the swap-out queue). A
/// pass holds no lock while it waits for the next one, and swapping out
/// never holds the objects lock, so registering is never blocked by it.
class PERU_EXPORT CDynamicMemoryObjectSwapper : public CObject,
                                                public virtual IDynamicMemoryObjectSwapper {
public:
    class CCachedObject;
    class CPass;

    /// `driver` runs the passes (one reference is kept until `shutdown`);
    /// `storage` keeps the swapped bytes, null for swap files in the private
    /// temporary folder. Raises `CInvalidArgError` for a null driver.
    explicit CDynamicMemoryObjectSwapper(IWorkerManager* driver,
                                         ISwapStorageManager* storage = nullptr);
    /// Shuts down, then frees every registration with its swap storage.
    ~CDynamicMemoryObjectSwapper() override;

    void setSwapOutDelay(int32_t delayMs) override;
    int32_t getSwapOutDelay() override;
    /// Raises `CInvalidArgError` for a null object.
    uint64_t registerObject(IDynamicMemoryObject* object, bool swapNow) override;
    P<IDynamicMemoryObject> retrieveObject(uint64_t key) override;
    void removeObject(uint64_t key) override;
    void shutdown() override;

private:
    /// One pass: queues the due objects when the queue is empty, then swaps
    /// out the queue from its end. Raises nothing.
    void runPass();
    void queueDueObjects();
    /// Called with the swap lock held.
    void swapOut(CCachedObject& entry);
    P<CCachedObject> takeEntry(uint64_t key);

    std::atomic<int32_t> m_swapOutDelay{60000};
    P<IMutex> m_objectsLock;                  // guards m_objects; taken after m_swapLock
    std::vector<P<CCachedObject>> m_objects;  // in registration order
    P<IMutex> m_swapLock;   // held while one entry is swapped out, restored or removed
    P<IMutex> m_queueLock;  // guards m_queue; taken last
    std::vector<P<CCachedObject>> m_queue;
    P<ISignal> m_stop;       // set by shutdown; a running pass stops early
    P<IMutex> m_driverLock;  // guards m_driver and m_pass; taken before any other
    P<IWorkerManager> m_driver;
    P<CPass> m_pass;
    P<ISwapStorageManager> m_storage;
};

/// The process-wide swapper (a global object of the registry), driven by the
/// system object; its first request must come from the GUI thread.
PERU_EXPORT const P<IDynamicMemoryObjectSwapper>& getDynamicMemoryObjectSwapper();

}  // namespace peru
