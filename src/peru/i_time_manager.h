// peru/i_time_manager.h: the clock and calendar of the base library. Time
// values are signed 64-bit microseconds or milliseconds since 1900-01-01
// 00:00 UTC; `getCurrentTime` and `breakDownTime` keep the older count since
// 1970 for their callers.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/string.h"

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
    int32_t microsecond = 0;    // below the millisecond; written, never read
    int32_t dayOfWeek = 0;      // 0 = Sunday; written by every conversion
    int64_t zoneOffset = 0;     // standard offset (local - UTC, us) of local fields
    int64_t appliedOffset = 0;  // offset added to make local fields, us
};

/// Microseconds from 1900-01-01 to 1970-01-01.
constexpr int64_t kMicrosFrom1900To1970 = 2208988800LL * 1000000;

/// The global time manager, reached through `getTimeManager`
/// (time_manager.h). It has no mutable state; any thread may use it. The
/// local zone is the one the TZ variable names at the time of the call.
/// Conversions raise `CError` for a time the calendar cannot hold.
class PERU_EXPORT ITimeManager : public virtual IBase {
public:
    virtual int64_t getTimeMillis() = 0;
    virtual int64_t getTimeMicros() = 0;
    virtual void toLocalFieldsMillis(STimeFields& fields, int64_t timeMs) = 0;
    virtual void toLocalFields(STimeFields& fields, int64_t timeUs) = 0;
    virtual void toFieldsMillis(STimeFields& fields, int64_t timeMs) = 0;
    /// Fields of a time without zone conversion.
    virtual void toFields(STimeFields& fields, int64_t timeUs) = 0;
    /// Universal microseconds of fields given in local time.
    virtual int64_t fromLocalFields(STimeFields& fields) = 0;
    virtual int64_t fromLocalFieldsMillis(STimeFields& fields) = 0;
    virtual int64_t fromFieldsMillis(STimeFields& fields) = 0;
    /// Microseconds of the fields (their `microsecond` ignored); writes
    /// `dayOfWeek`.
    virtual int64_t fromFields(STimeFields& fields) = 0;
    /// Local standard time minus universal time, in microseconds.
    virtual int64_t getStandardOffset() = 0;
    /// Local minus universal time at the universal time `timeUs`.
    virtual int64_t getLocalOffset(int64_t timeUs) = 0;
    virtual int64_t utcToLocal(int64_t timeUs) = 0;
    virtual int64_t localToUtc(int64_t timeUs) = 0;
    /// Short date text in the user's locale; no zone conversion.
    virtual String formatDate(int64_t timeUs) = 0;
    /// Time text without seconds in the user's locale.
    virtual String formatTime(int64_t timeUs) = 0;
    /// Date, a blank, time; the date alone when the time text is empty.
    virtual String formatDateTime(int64_t timeUs) = 0;

    /// Now in milliseconds since 1970.
    virtual int64_t getCurrentTime() = 0;
    /// The local calendar fields of `timeMs`, milliseconds since 1970.
    virtual void breakDownTime(STimeFields& fields, int64_t timeMs) = 0;
};

}  // namespace peru
