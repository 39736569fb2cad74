// The clock and the local calendar.
#include "peru/win32/time_manager.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "peru/exception.h"
#include "peru/time_manager.h"

namespace time_manager_test {
namespace {

using peru::STimeFields;

int64_t systemClockMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

/// Sets TZ for one test and puts the old value back.
class CTimeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("TZ");
        m_hadZone = old != nullptr;
        if (old)
            m_oldZone = old;
    }
    void TearDown() override {
        if (m_hadZone)
            setenv("TZ", m_oldZone.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    void useZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    bool m_hadZone = false;
    std::string m_oldZone;
};

TEST_F(CTimeManagerTest, CurrentTimeFollowsTheSystemClock) {
    const peru::P<peru::ITimeManager>& times = peru::getTimeManager();
    int64_t before = systemClockMillis();
    int64_t now = times->getCurrentTime();
    int64_t after = systemClockMillis();
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}

TEST_F(CTimeManagerTest, BreaksDownUniversalTimes) {
    useZone("UTC");
    struct SCase {
        int64_t timeMs;
        STimeFields expected;
    };
    // Expected fields from `date -u -d @<seconds>`.
    const SCase cases[] = {
        {0, {1970, 1, 1, 0, 0, 0, 0, 0, 4}},
        {951782400123, {2000, 2, 29, 0, 0, 0, 123, 0, 2}},
        {-1, {1969, 12, 31, 23, 59, 59, 999, 0, 3}},
        {-86399001, {1969, 12, 31, 0, 0, 0, 999, 0, 3}},
        {1700000000000, {2023, 11, 14, 22, 13, 20, 0, 0, 2}},
        {4102444799999, {2099, 12, 31, 23, 59, 59, 999, 0, 4}},
    };
    peru::win32::CTimeManager times;
    for (size_t i = 0; i < std::size(cases); ++i) {
        STimeFields fields;
        fields.microsecond = 77;
        times.breakDownTime(fields, cases[i].timeMs);
        const STimeFields& want = cases[i].expected;
        EXPECT_EQ(fields.year, want.year) << "case " << i;
        EXPECT_EQ(fields.month, want.month) << "case " << i;
        EXPECT_EQ(fields.day, want.day) << "case " << i;
        EXPECT_EQ(fields.hour, want.hour) << "case " << i;
        EXPECT_EQ(fields.minute, want.minute) << "case " << i;
        EXPECT_EQ(fields.second, want.second) << "case " << i;
        EXPECT_EQ(fields.millisecond, want.millisecond) << "case " << i;
        EXPECT_EQ(fields.microsecond, 0) << "case " << i;
        EXPECT_EQ(fields.dayOfWeek, want.dayOfWeek) << "case " << i;
    }
}

TEST_F(CTimeManagerTest, BreaksDownInTheLocalZone) {
    peru::win32::CTimeManager times;
    STimeFields fields;
    useZone("<+0530>-5:30");
    times.breakDownTime(fields, 1700000000000);  // 22:13:20 UTC
    EXPECT_EQ(fields.day, 15);
    EXPECT_EQ(fields.hour, 3);
    EXPECT_EQ(fields.minute, 43);
    EXPECT_EQ(fields.dayOfWeek, 3);

    useZone("<-03>3");
    times.breakDownTime(fields, 0);
    EXPECT_EQ(fields.year, 1969);
    EXPECT_EQ(fields.hour, 21);
}

TEST_F(CTimeManagerTest, TimesSince1900StartOnAMonday) {
    peru::win32::CTimeManager times;
    STimeFields fields;
    times.toFields(fields, 0);
    EXPECT_EQ(fields.year, 1900);
    EXPECT_EQ(fields.month, 1);
    EXPECT_EQ(fields.day, 1);
    EXPECT_EQ(fields.hour + fields.minute + fields.second + fields.millisecond, 0);
    EXPECT_EQ(fields.dayOfWeek, 1);
    int64_t since1900 = times.getTimeMillis();
    EXPECT_NEAR(static_cast<double>(since1900 - peru::kMicrosFrom1900To1970 / 1000),
                static_cast<double>(systemClockMillis()), 1000.0);
}

TEST_F(CTimeManagerTest, FieldsRoundTripToTheMillisecond) {
    peru::win32::CTimeManager times;
    // Microseconds since 1900: before 1900, the 1970 boundary, a leap day, far future.
    const int64_t cases[] = {-1, 0, peru::kMicrosFrom1900To1970 - 1,
                             peru::kMicrosFrom1900To1970 + 951782400123456LL,
                             peru::kMicrosFrom1900To1970 * 3 + 987654};
    for (size_t i = 0; i < std::size(cases); ++i) {
        STimeFields fields;
        times.toFields(fields, cases[i]);
        int64_t floorMs = cases[i] >= 0 ? cases[i] / 1000 : (cases[i] - 999) / 1000;
        EXPECT_EQ(fields.microsecond, cases[i] - floorMs * 1000) << "case " << i;
        int32_t weekday = fields.dayOfWeek;
        fields.dayOfWeek = -1;
        EXPECT_EQ(times.fromFields(fields), floorMs * 1000) << "case " << i;
        EXPECT_EQ(fields.dayOfWeek, weekday) << "case " << i;
        EXPECT_EQ(times.fromFieldsMillis(fields), floorMs) << "case " << i;
    }
}

TEST_F(CTimeManagerTest, LocalRoundTripsUnderThreeZones) {
    peru::win32::CTimeManager times;
    constexpr int64_t kHour = 3600LL * 1000000;
    struct SCase {
        const char* zone;
        int64_t standardOffset;
        int64_t summerOffset;  // offset on 2018-01-15 and 2024-07-01 12:00 UTC
        int64_t winterOffset;
    };
    // Sao Paulo kept daylight saving time in January 2018 (UTC-2), Berlin in July.
    const SCase cases[] = {
        {"UTC", 0, 0, 0},
        {"Europe/Berlin", kHour, 2 * kHour, kHour},
        {"America/Sao_Paulo", -3 * kHour, -3 * kHour, -2 * kHour},
    };
    STimeFields july;
    july.year = 2024, july.month = 7, july.day = 1, july.hour = 12;
    STimeFields january;
    january.year = 2018, january.month = 1, january.day = 15, january.hour = 12;
    for (const SCase& c : cases) {
        useZone(c.zone);
        EXPECT_EQ(times.getStandardOffset(), c.standardOffset) << c.zone;
        for (auto [fields, offset] :
             {std::pair{july, c.summerOffset}, std::pair{january, c.winterOffset}}) {
            int64_t utc = times.fromFields(fields) + 123;
            EXPECT_EQ(times.getLocalOffset(utc), offset) << c.zone;
            EXPECT_EQ(times.utcToLocal(utc) - utc, offset) << c.zone;
            EXPECT_EQ(times.localToUtc(times.utcToLocal(utc)), utc) << c.zone;
            STimeFields local;
            times.toLocalFields(local, utc);
            EXPECT_EQ(local.hour, 12 + offset / kHour) << c.zone;
            EXPECT_EQ(local.appliedOffset, offset) << c.zone;
            EXPECT_EQ(local.zoneOffset, c.standardOffset) << c.zone;
            EXPECT_EQ(times.fromLocalFields(local), utc - 123) << c.zone;
            EXPECT_EQ(times.fromLocalFieldsMillis(local), (utc - 123) / 1000) << c.zone;
        }
    }
}

TEST_F(CTimeManagerTest, FormatsDatesAndTimesWithoutSeconds) {
    useZone("UTC");
    setenv("LC_ALL", "C", 1);
    peru::win32::CTimeManager times;
    STimeFields fields;
    fields.year = 2024, fields.month = 7, fields.day = 1, fields.hour = 14, fields.minute = 5,
    fields.second = 33;
    int64_t t = times.fromFields(fields);
    EXPECT_EQ(times.formatDate(t), peru::String("07/01/24"));
    EXPECT_EQ(times.formatTime(t), peru::String("14:05"));
    EXPECT_EQ(times.formatDateTime(t), peru::String("07/01/24 14:05"));
    unsetenv("LC_ALL");
}

}  // namespace
}  // namespace time_manager_test
