// peru/i_time_manager.h: the clock and calendar of the base library. Time
// values are signed 64-bit milliseconds since 1970-01-01 00:00 UTC.
#pragma once

#include <cstdint>

#include "peru/i_base.h"

namespace peru {

/// Calendar fields of one moment.
struct STimeFields {
    int32_t year = 0;
    int32_t month = 0;  // 1 to 12
    int32_t day = 0;    // 1 to 31
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    int32_t millisecond = 0;
    int32_t microsecond = 0;  // below the millisecond; 0 for millisecond times
    int32_t dayOfWeek = 0;    // 0 = Sunday
};

/// The global time manager, reached through `getTimeManager`
/// (time_manager.h). It has no mutable state; any thread may use it.
class PERU_EXPORT ITimeManager : public virtual IBase {
public:
    /// Now, from the system's real-time clock.
    virtual int64_t getCurrentTime() = 0;
    /// The local-time calendar fields of `timeMs` (the zone of the TZ
    /// variable, else the system's). Raises `CError` for a time the calendar
    /// cannot hold.
    virtual void breakDownTime(STimeFields& fields, int64_t timeMs) = 0;
};

}  // namespace peru
