// peru/win32/time_manager.cpp: times since 1900 in microseconds, their
// calendar fields, and the local zone of the C library.
#include "peru/win32/time_manager.h"

#include "peru/win32/creators.h"
#include "peru/win32/os/clock.h"
#include "peru/win32/utf8_text.h"

namespace peru::win32 {
namespace {

constexpr int64_t kMicrosPerDay = 86400LL * 1000000;

int64_t floorDiv(int64_t value, int64_t divisor) {
    int64_t quotient = value / divisor;
    return (value % divisor < 0) ? quotient - 1 : quotient;
}

/// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t daysFromCivil(int64_t year, int64_t month, int64_t day) {
    year -= month <= 2;
    int64_t era = floorDiv(year, 400);
    int64_t yearOfEra = year - era * 400;
    int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void civilFromDays(int64_t days, STimeFields& fields) {
    days += 719468;
    int64_t era = floorDiv(days, 146097);
    int64_t dayOfEra = days - era * 146097;
    int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    fields.day = static_cast<int32_t>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    fields.month = static_cast<int32_t>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    fields.year = static_cast<int32_t>(yearOfEra + era * 400 + (fields.month <= 2));
}

int32_t dayOfWeek(int64_t daysSince1970) {
    // 1970-01-01 was a Thursday (4).
    return static_cast<int32_t>(((daysSince1970 % 7) + 11) % 7);
}

/// Microseconds since 1970 of a time since 1900, and back.
int64_t to1970(int64_t timeUs) { return timeUs - kMicrosFrom1900To1970; }

int64_t secondsSince1970(int64_t timeUs) { return floorDiv(to1970(timeUs), 1000000); }

}  // namespace

int64_t CTimeManager::getTimeMillis() { return getTimeMicros() / 1000; }

int64_t CTimeManager::getTimeMicros() { return os::realTimeMicroseconds() + kMicrosFrom1900To1970; }

void CTimeManager::toLocalFieldsMillis(STimeFields& fields, int64_t timeMs) {
    toLocalFields(fields, timeMs * 1000);
}

void CTimeManager::toLocalFields(STimeFields& fields, int64_t timeUs) {
    int64_t offset = getLocalOffset(timeUs);
    toFields(fields, timeUs + offset);
    fields.zoneOffset = getStandardOffset();
    fields.appliedOffset = offset;
}

void CTimeManager::toFieldsMillis(STimeFields& fields, int64_t timeMs) {
    toFields(fields, timeMs * 1000);
}

void CTimeManager::toFields(STimeFields& fields, int64_t timeUs) {
    int64_t since1970 = to1970(timeUs);
    int64_t days = floorDiv(since1970, kMicrosPerDay);
    int64_t ofDay = since1970 - days * kMicrosPerDay;
    civilFromDays(days, fields);
    fields.hour = static_cast<int32_t>(ofDay / 3600000000LL);
    fields.minute = static_cast<int32_t>(ofDay / 60000000 % 60);
    fields.second = static_cast<int32_t>(ofDay / 1000000 % 60);
    fields.millisecond = static_cast<int32_t>(ofDay / 1000 % 1000);
    fields.microsecond = static_cast<int32_t>(ofDay % 1000);
    fields.dayOfWeek = dayOfWeek(days);
    fields.zoneOffset = 0;
    fields.appliedOffset = 0;
}

int64_t CTimeManager::fromLocalFields(STimeFields& fields) {
    return localToUtc(fromFields(fields));
}

int64_t CTimeManager::fromLocalFieldsMillis(STimeFields& fields) {
    return floorDiv(fromLocalFields(fields), 1000);
}

int64_t CTimeManager::fromFieldsMillis(STimeFields& fields) {
    return floorDiv(fromFields(fields), 1000);
}

int64_t CTimeManager::fromFields(STimeFields& fields) {
    int64_t days = daysFromCivil(fields.year, fields.month, fields.day);
    fields.dayOfWeek = dayOfWeek(days);
    int64_t ofDay =
        ((static_cast<int64_t>(fields.hour) * 60 + fields.minute) * 60 + fields.second) * 1000000 +
        static_cast<int64_t>(fields.millisecond) * 1000;
    return days * kMicrosPerDay + ofDay + kMicrosFrom1900To1970;
}

int64_t CTimeManager::getStandardOffset() { return os::standardOffsetSeconds() * 1000000; }

int64_t CTimeManager::getLocalOffset(int64_t timeUs) {
    return os::localOffsetSeconds(secondsSince1970(timeUs)) * 1000000;
}

int64_t CTimeManager::utcToLocal(int64_t timeUs) { return timeUs + getLocalOffset(timeUs); }

int64_t CTimeManager::localToUtc(int64_t timeUs) {
    int64_t wallSeconds = secondsSince1970(timeUs);
    int64_t belowSecond = to1970(timeUs) - wallSeconds * 1000000;
    int64_t universal = os::localWallClockToUniversal(wallSeconds);
    return universal * 1000000 + belowSecond + kMicrosFrom1900To1970;
}

String CTimeManager::formatDate(int64_t timeUs) {
    STimeFields fields;
    toFields(fields, timeUs);
    std::string text = os::formatLocaleDate(fields.year, fields.month, fields.day);
    return fromUTF8Bytes(text);
}

String CTimeManager::formatTime(int64_t timeUs) {
    STimeFields fields;
    toFields(fields, timeUs);
    std::string text = os::formatLocaleTime(fields.hour, fields.minute);
    return fromUTF8Bytes(text);
}

String CTimeManager::formatDateTime(int64_t timeUs) {
    String date = formatDate(timeUs);
    if (date->isEmpty())
        return String("");
    String time = formatTime(timeUs);
    if (time->isEmpty())
        return date;
    return date + " " + time;
}

int64_t CTimeManager::getCurrentTime() { return os::realTimeMilliseconds(); }

void CTimeManager::breakDownTime(STimeFields& fields, int64_t timeMs) {
    toLocalFields(fields, timeMs * 1000 + kMicrosFrom1900To1970);
    fields.microsecond = 0;
    fields.zoneOffset = 0;
    fields.appliedOffset = 0;
}

P<ITimeManager> createTimeManager() { return newObject<CTimeManager>(); }

}  // namespace peru::win32
