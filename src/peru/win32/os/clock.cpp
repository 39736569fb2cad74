// peru/win32/os/clock.cpp: clock_gettime and localtime_r.
#include "peru/win32/os/clock.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <langinfo.h>
#include <locale.h>
#include <string>

#include "peru/win32/os/system_error.h"

namespace peru::win32::os {

int64_t realTimeMilliseconds() {
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

namespace {

struct tm wallClockFields(int64_t wallSecondsSince1970) {
    time_t seconds = static_cast<time_t>(wallSecondsSince1970);
    struct tm fields;
    if (!gmtime_r(&seconds, &fields))
        raiseErrno("cannot convert time to calendar fields", EOVERFLOW);
    return fields;
}

/// The name of the user's LC_TIME locale as `newlocale(..., "")` resolves
/// it: LC_ALL, else LC_TIME, else LANG, else "C".
std::string userTimeLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
            return value;
    }
    return "C";
}

/// The user's LC_TIME locale, kept per thread for the name last asked:
/// making one costs a read of the locale archive (hundreds of microseconds
/// for some names), and file lists format two texts per entry.
locale_t userTimeLocale() {
    struct SCachedLocale {
        std::string name;
        locale_t locale = static_cast<locale_t>(0);
        ~SCachedLocale() {
            if (locale != static_cast<locale_t>(0))
                freelocale(locale);
        }
    };
    thread_local SCachedLocale cached;
    const std::string name = userTimeLocaleName();
    if (cached.locale != static_cast<locale_t>(0) && cached.name == name)
        return cached.locale;
    locale_t made = newlocale(LC_TIME_MASK, name.c_str(), static_cast<locale_t>(0));
    if (made == static_cast<locale_t>(0))
        made = newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(0));
    if (cached.locale != static_cast<locale_t>(0))
        freelocale(cached.locale);
    cached.name = name;
    cached.locale = made;
    return made;
}

/// strftime in the user's LC_TIME (wxWidgets may have set the C library's
/// own locale to anything).
std::string formatInUserLocale(const char* format, const struct tm& fields) {
    char buffer[128];
    size_t length = strftime_l(buffer, sizeof buffer, format, &fields, userTimeLocale());
    return std::string(buffer, length);
}

}  // namespace

int64_t realTimeMicroseconds() {
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

int64_t localOffsetSeconds(int64_t secondsSince1970) {
    tzset();
    time_t seconds = static_cast<time_t>(secondsSince1970);
    struct tm fields;
    if (!localtime_r(&seconds, &fields))
        raiseErrno("cannot convert time to local calendar", errno);
    return fields.tm_gmtoff;
}

int64_t standardOffsetSeconds() {
    tzset();
    return -static_cast<int64_t>(timezone);
}

int64_t localWallClockToUniversal(int64_t wallSecondsSince1970) {
    tzset();
    struct tm fields = wallClockFields(wallSecondsSince1970);
    fields.tm_isdst = -1;
    errno = 0;
    time_t universal = mktime(&fields);
    if (universal == static_cast<time_t>(-1) && errno != 0)
        raiseErrno("cannot convert local time", errno);
    return static_cast<int64_t>(universal);
}

std::string formatLocaleDate(int year, int month, int day) {
    struct tm fields = {};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    return formatInUserLocale("%x", fields);
}

std::string formatLocaleTime(int hour, int minute) {
    struct tm fields = {};
    fields.tm_hour = hour;
    fields.tm_min = minute;
    // The locale's time format without its seconds ("%H:%M:%S" -> "%H:%M").
    locale_t user = userTimeLocale();
    std::string format = user ? nl_langinfo_l(T_FMT, user) : "%H:%M:%S";
    for (const char* seconds : {":%S", ".%S", "%S"}) {
        size_t at = format.find(seconds);
        if (at != std::string::npos)
            format.erase(at, std::char_traits<char>::length(seconds));
    }
    if (format == "%T")
        format = "%H:%M";
    if (format == "%r")
        format = "%I:%M %p";
    return formatInUserLocale(format.c_str(), fields);
}

}  // namespace peru::win32::os
