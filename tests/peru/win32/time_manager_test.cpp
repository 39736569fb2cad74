// The clock and the local calendar.
#include "peru/win32/time_manager.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "peru/exception.h"
#include "peru/time_manager.h"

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

}  // namespace
