// peru/i_allocation_tracker.h: `IAllocationTracker`, the process-wide hook
// through which code that allocates large buffers reports them.
#pragma once

#include <cstdint>

#include "peru/i_allocation_tracker_listener.h"
#include "peru/i_base.h"
#include "peru_export.h"

namespace peru {

class PERU_EXPORT IAllocationTracker : public virtual IBase {
public:
    virtual void allocated(int32_t bytes) = 0;
    virtual void freed(int32_t bytes) = 0;
    /// Adds an entry that does not keep the listener alive.
    virtual void addListener(IAllocationTrackerListener* listener) = 0;
    /// Adds an entry that keeps the listener alive.
    virtual void addOwnedListener(IAllocationTrackerListener* listener) = 0;
    /// Removes the listener's first entry; false when it had none.
    virtual bool removeListener(IAllocationTrackerListener* listener) = 0;
};

}  // namespace peru
