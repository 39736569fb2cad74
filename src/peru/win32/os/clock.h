// peru/win32/os/clock.h: the real-time clock and the local calendar.
#pragma once

#include <cstdint>

#include "peru_export.h"

namespace peru::win32::os {

/// Calendar fields in local time.
struct SLocalCalendar {
    int year;
    int month;  // 1 to 12
    int day;
    int hour;
    int minute;
    int second;
    int dayOfWeek;  // 0 = Sunday
};

/// Milliseconds since 1970-01-01 00:00 UTC (CLOCK_REALTIME).
PERU_EXPORT int64_t realTimeMilliseconds();
/// The local calendar fields of a time in seconds since 1970, in the zone the
/// TZ variable names at the time of the call. Raises `CError` when the year
/// does not fit.
PERU_EXPORT SLocalCalendar toLocalCalendar(int64_t secondsSince1970);

}  // namespace peru::win32::os
