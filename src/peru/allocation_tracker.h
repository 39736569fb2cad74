// peru/allocation_tracker.h: `CAllocationTracker`, which passes allocation
// reports on to its listeners, and the process's tracker.
#pragma once

#include "peru/frail_array.h"
#include "peru/i_allocation_tracker.h"
#include "peru/object.h"
#include "peru/p.h"

namespace peru {

/// Calls its listeners in the order they were added. Takes no lock: add
/// listeners before the threads that report start.
class PERU_EXPORT CAllocationTracker : public CObject, public virtual IAllocationTracker {
public:
    void allocated(int32_t bytes) override;
    void freed(int32_t bytes) override;
    void addListener(IAllocationTrackerListener* listener) override;
    void addOwnedListener(IAllocationTrackerListener* listener) override;
    bool removeListener(IAllocationTrackerListener* listener) override;

private:
    TFrailArray<IAllocationTrackerListener> m_listeners;
};

/// The process's tracker, made on first request; it has no listeners until
/// some are added.
PERU_EXPORT const P<IAllocationTracker>& getAllocationTracker();

}  // namespace peru
