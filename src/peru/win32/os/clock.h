// peru/win32/os/clock.h: the real-time clock, the local zone and the
// locale's date and time texts.
#pragma once

#include <cstdint>
#include <string>

#include "peru_export.h"

namespace peru::win32::os {

/// Milliseconds since 1970-01-01 00:00 UTC (CLOCK_REALTIME).
PERU_EXPORT int64_t realTimeMilliseconds();
/// Microseconds since 1970-01-01 00:00 UTC (CLOCK_REALTIME).
PERU_EXPORT int64_t realTimeMicroseconds();
/// Local minus universal time, in seconds, at a universal time in seconds
/// since 1970 (daylight saving included).
PERU_EXPORT int64_t localOffsetSeconds(int64_t secondsSince1970);
/// Local standard time minus universal time, in seconds.
PERU_EXPORT int64_t standardOffsetSeconds();
/// Universal seconds since 1970 of a local wall-clock time, also given as
/// seconds since 1970 read as if they were universal. A wall-clock time in a
/// daylight-saving gap or overlap is taken as the C library decides.
PERU_EXPORT int64_t localWallClockToUniversal(int64_t wallSecondsSince1970);
/// The short date text of the user's locale (LC_TIME of the environment).
PERU_EXPORT std::string formatLocaleDate(int year, int month, int day);
/// The time text without seconds of the user's locale.
PERU_EXPORT std::string formatLocaleTime(int hour, int minute);

}  // namespace peru::win32::os
