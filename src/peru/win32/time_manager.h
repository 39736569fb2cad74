// peru/win32/time_manager.h: the platform's clock and calendar over the C
// library's zone data (TZ); dates and times of any year in the proleptic
// Gregorian calendar.
#pragma once

#include "peru/i_time_manager.h"
#include "peru/object.h"

namespace peru::win32 {

/// Made by `createTimeManager`, held by the registry. No state; any thread may
/// use it.
class PERU_EXPORT CTimeManager : public CObject, public virtual ITimeManager {
public:
    int64_t getTimeMillis() override;
    int64_t getTimeMicros() override;
    void toLocalFieldsMillis(STimeFields& fields, int64_t timeMs) override;
    void toLocalFields(STimeFields& fields, int64_t timeUs) override;
    void toFieldsMillis(STimeFields& fields, int64_t timeMs) override;
    void toFields(STimeFields& fields, int64_t timeUs) override;
    int64_t fromLocalFields(STimeFields& fields) override;
    int64_t fromLocalFieldsMillis(STimeFields& fields) override;
    int64_t fromFieldsMillis(STimeFields& fields) override;
    int64_t fromFields(STimeFields& fields) override;
    int64_t getStandardOffset() override;
    int64_t getLocalOffset(int64_t timeUs) override;
    int64_t utcToLocal(int64_t timeUs) override;
    int64_t localToUtc(int64_t timeUs) override;
    String formatDate(int64_t timeUs) override;
    String formatTime(int64_t timeUs) override;
    String formatDateTime(int64_t timeUs) override;

    int64_t getCurrentTime() override;
    void breakDownTime(STimeFields& fields, int64_t timeMs) override;
};

}  // namespace peru::win32
