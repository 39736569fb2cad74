// peru/win32/os/clock.cpp: clock_gettime and localtime_r.
#include "peru/win32/os/clock.h"

#include <cerrno>
#include <ctime>

#include "peru/win32/os/system_error.h"

namespace peru::win32::os {

int64_t realTimeMilliseconds() {
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

SLocalCalendar toLocalCalendar(int64_t secondsSince1970) {
    // localtime_r need not notice a changed TZ by itself.
    tzset();
    time_t seconds = static_cast<time_t>(secondsSince1970);
    struct tm fields;
    if (!localtime_r(&seconds, &fields))
        raiseErrno("cannot convert time to local calendar", errno);
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour,
            fields.tm_min,         fields.tm_sec,     fields.tm_wday};
}

}  // namespace peru::win32::os
