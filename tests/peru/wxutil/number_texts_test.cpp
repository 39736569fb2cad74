// Number texts that keep "." under every locale, and durations.
#include "peru/wxutil/number_texts.h"

#include <clocale>
#include <string>

#include <gtest/gtest.h>

#include "support/numeric_locale.h"

namespace wxutil {
namespace {

// The comma is only expected when the comma locale could be set. The conversions below are checked
// either way, so on a system without that locale they run under whatever locale is current.
TEST(NumberTextsTest, ConversionsKeepTheDecimalPoint) {
    lumi_test::CNumericLocale german;
    if (german.active) {
        EXPECT_EQ(getDecimalSeparator(), ",");
    }
    EXPECT_EQ(doubleToString(0.5), "0.500000");
    EXPECT_EQ(doubleToString(-1234.0625), "-1234.062500");
    EXPECT_EQ(doubleToString(1e20), "100000000000000000000.000000");
    // The second argument is the fallback for a text that is empty or not a number as a whole:
    // "12a" gives 3, not the leading 12.
    EXPECT_EQ(stringToDouble("2.5", 0), 2.5);
    EXPECT_EQ(stringToDouble("", 7), 7);
    EXPECT_EQ(stringToDouble("x", 7), 7);
    EXPECT_EQ(stringToLong("-12", 3), -12);
    EXPECT_EQ(stringToLong("12a", 3), 3);
    EXPECT_EQ(intToString(-7), "-7");
}

TEST(NumberTextsTest, DecimalSeparatorOfTheCLocale) {
    // The name is copied because a later setlocale call may overwrite the text behind the returned
    // pointer.
    std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(getDecimalSeparator(), ".");
    std::setlocale(LC_NUMERIC, previous.c_str());
}

TEST(NumberTextsTest, Durations) {
    struct {
        int seconds;
        const char* text;
    } cases[] = {{0, "00:00"},       {59, "00:59"},         {75, "01:15"}, {3600, "01:00:00"},
                 {3725, "01:02:05"}, {360000, "100:00:00"}, {-5, "00:-5"}};
    // The hour field appears from 3600 seconds on and doesn't wrap at a day: 3725 is 1 h, 2 min
    // and 5 s, and 360000 gives 100 hours.
    for (const auto& test : cases)
        EXPECT_EQ(formatDuration(test.seconds), test.text) << test.seconds;
}

}  // namespace
}  // namespace wxutil
