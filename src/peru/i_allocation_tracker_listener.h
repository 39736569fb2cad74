// peru/i_allocation_tracker_listener.h: `IAllocationTrackerListener`, what
// receives the allocation tracker's reports.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru_export.h"

namespace peru {

class PERU_EXPORT IAllocationTrackerListener : public virtual IBase {
public:
    virtual void allocated(int32_t bytes) = 0;
    virtual void freed(int32_t bytes) = 0;
};

}  // namespace peru
