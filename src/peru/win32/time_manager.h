// peru/win32/time_manager.h: the platform's clock and local calendar.
#pragma once

#include "peru/i_time_manager.h"
#include "peru/object.h"

namespace peru::win32 {

/// Made by `createTimeManager`, held by the registry. No state; any thread may
/// use it.
class PERU_EXPORT CTimeManager : public CObject, public virtual ITimeManager {
public:
    int64_t getCurrentTime() override;
    void breakDownTime(STimeFields& fields, int64_t timeMs) override;
};

}  // namespace peru::win32
