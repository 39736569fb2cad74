// peru/win32/time_manager.cpp: milliseconds since 1970 and their local
// calendar fields.
#include "peru/win32/time_manager.h"

#include "peru/win32/creators.h"
#include "peru/win32/os/clock.h"

namespace peru::win32 {

int64_t CTimeManager::getCurrentTime() {
    return os::realTimeMilliseconds();
}

void CTimeManager::breakDownTime(STimeFields& fields, int64_t timeMs) {
    // Times before 1970 still give a millisecond of 0 to 999.
    int64_t seconds = timeMs / 1000;
    int64_t millisecond = timeMs % 1000;
    if (millisecond < 0) {
        millisecond += 1000;
        --seconds;
    }
    os::SLocalCalendar calendar = os::toLocalCalendar(seconds);
    fields.year = calendar.year;
    fields.month = calendar.month;
    fields.day = calendar.day;
    fields.hour = calendar.hour;
    fields.minute = calendar.minute;
    fields.second = calendar.second;
    fields.millisecond = static_cast<int32_t>(millisecond);
    fields.microsecond = 0;
    fields.dayOfWeek = calendar.dayOfWeek;
}

P<ITimeManager> createTimeManager() {
    return newObject<CTimeManager>();
}

}  // namespace peru::win32
