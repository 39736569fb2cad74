// Tests of number texts and parsing: decimal texts, the digit readers, the
// whole-text parsers, their errors, and independence from the process locale.
#include "peru/string.h"

#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "peru/parse_error.h"
#include "support/error_text.h"
#include "support/string_printer.h"

namespace peru {
namespace string_numbers_test {
namespace {

using lumi_test::errorTextOf;

TEST(StringNumbersTest, WritesIntegersInDecimal) {
    EXPECT_EQ(String("-2147483648"), String::fromInt(INT_MIN));
    EXPECT_EQ(String("2147483647"), String::fromInt(INT_MAX));
    EXPECT_EQ(String("0"), String::fromInt(0));
    EXPECT_EQ(String("-9223372036854775808"), String::fromInt64(INT64_MIN));
    EXPECT_EQ(String("9223372036854775807"), String::fromInt64(INT64_MAX));
    EXPECT_EQ(String("-5"), String::fromInt64(-5));
}

TEST(StringNumbersTest, WritesDoublesAsPrintfG) {
    ASSERT_STREQ("C", std::setlocale(LC_NUMERIC, nullptr));
    const double values[] = {0.5,      0.0,       -0.0,        1.0,     -1.5,      100000.0,
                             1e6,      123456.7,  0.0001,      0.00001, 1.0 / 3.0, 2.0 / 3.0,
                             1e300,    -1e-300,   5e-324,      DBL_MAX, 9.999995,  999999.5,
                             HUGE_VAL, -HUGE_VAL, std::nan("")};
    for (double value : values) {
        char expected[32];
        std::snprintf(expected, sizeof(expected), "%g", value);
        EXPECT_EQ(String(expected), String::fromDouble(value)) << expected;
    }
    EXPECT_EQ(String("0.5"), String::fromDouble(0.5));
}

TEST(StringNumbersTest, DigitReadersReadAPrefixInAnyBase) {
    struct SCase {
        String text;
        int base;
        uint64_t value;
        int count;
    };
    const SCase cases[] = {
        {"ff", 16, 255, 2},
        {"FFz", 16, 255, 2},
        {"101102", 2, 22, 5},
        {"777", 8, 511, 3},
        {"Zz", 36, 35 * 36 + 35, 2},
        {"123abc", 10, 123, 3},
        {"0", 10, 0, 1},
        {"00042", 10, 42, 5},
        {u"\uff11", 10, 0, 0},  // a full-width digit is no digit
    };
    for (const SCase& test : cases) {
        if (test.count == 0) {
            EXPECT_THROW(String::parseUInt(test.text, nullptr, test.base), CParseError);
            continue;
        }
        int count = -1;
        EXPECT_EQ(test.value, String::parseUInt(test.text, &count, test.base)) << utf8Of(test.text);
        EXPECT_EQ(test.count, count) << utf8Of(test.text);
        count = -1;
        EXPECT_EQ(test.value, String::parseUInt64(test.text, &count, test.base));
        EXPECT_EQ(test.count, count);
    }

    int count = -1;
    EXPECT_EQ(-42, String::parseInt("-42 and more", &count, 10));
    EXPECT_EQ(3, count);
    EXPECT_EQ(7, String::parseInt64("+7", &count, 10));
    EXPECT_EQ(2, count);
    // No digit leaves the count alone.
    count = -1;
    EXPECT_THROW(String::parseInt("-", &count, 10), CParseError);
    EXPECT_EQ(-1, count);
}

TEST(StringNumbersTest, WholeTextParsersReadNumbersAndNothingElse) {
    struct SCase {
        const char* text;
        int base;
        int64_t value;
    };
    const SCase ints[] = {
        {"-42", 10, -42},
        {"+7", 10, 7},
        {"0", 10, 0},
        {"2147483647", 10, INT_MAX},
        {"-2147483648", 10, INT_MIN},
        {"FFFFFFFF", 16, -1},
        {"4294967295", 10, -1},
        {"7fffffff", 16, INT_MAX},
    };
    for (const SCase& test : ints)
        EXPECT_EQ(test.value, String::toInt(test.text, test.base)) << test.text;

    EXPECT_EQ(4294967295u, String::toUInt("4294967295", 10));
    EXPECT_EQ(UINT64_MAX, String::toUInt64("ffffffffffffffff", 16));
    EXPECT_EQ(INT64_MIN, String::toInt64("-9223372036854775808", 10));
    EXPECT_EQ(-1, String::toInt64("18446744073709551615", 10));
    EXPECT_EQ(12345, String::toInt(String(u"12345"), 10));

    struct SBad {
        const char* text;
        int base;
    };
    const SBad bad[] = {
        {"42 ", 10},
        {" 42", 10},
        {"", 10},
        {"-", 10},
        {"+", 10},
        {"--1", 10},
        {"0x10", 16},
        {"12", 2},
        {"1", 1},
        {"1", 0},
        {"1", -5},
        // Values that do not fit the reader's width.
        {"4294967296", 10},
        {"100000000", 16},
        {"-4294967296", 10},
        {"99999999999999999999", 10},
    };
    for (const SBad& test : bad) {
        EXPECT_EQ(String("Error parsing integer."),
                  errorTextOf<CParseError>([&] { String::toInt(test.text, test.base); }))
            << test.text;
        EXPECT_THROW(String::toUInt(test.text, test.base), CParseError) << test.text;
    }
    EXPECT_THROW(String::toUInt64("18446744073709551616", 10), CParseError);
    EXPECT_THROW(String::toInt64("-18446744073709551616", 10), CParseError);
    EXPECT_NO_THROW(String::toUInt64("4294967296", 10));
}

TEST(StringNumbersTest, ParsesDoubles) {
    struct SCase {
        String text;
        double value;
    };
    const SCase cases[] = {
        {"1.5e3", 1500},
        {"-.5", -0.5},
        {"1e", 1},
        {"1e+", 1},
        {"2.", 2},
        {"+7", 7},
        {"1d2", 100},
        {"1D-2", 0.01},
        {"0", 0},
        {"-0.0", 0},
        {"12345678901234567890", 12345678901234567890.0},
        {"1e999", HUGE_VAL},
        {"-1e999", -HUGE_VAL},
        {"1e-999", 0},
        {"0.1", 0.1},
        {u"2.5", 2.5},
        {"00.25E+01", 2.5},
    };
    for (const SCase& test : cases)
        EXPECT_EQ(test.value, String::toDouble(test.text)) << utf8Of(test.text);

    int count = -1;
    EXPECT_EQ(12.5, String::parseDouble("12.5kg", &count));
    EXPECT_EQ(4, count);
    EXPECT_EQ(3.0, String::parseDouble("3e+x", &count));
    EXPECT_EQ(3, count);
    EXPECT_EQ(0.0, String::parseDouble("0abc", nullptr));

    const String expected("Error parsing floating point value.");
    const String bad[] = {".",   " 1",   "\t1", "\n1", "",    "-",    "+.",     "e5",
                          "abc", "0x10", "1,5", "inf", "nan", "1.5 ", u"\u0661"};
    for (const String& text : bad)
        EXPECT_EQ(expected, errorTextOf<CParseError>([&] { String::toDouble(text); }))
            << utf8Of(text);
    // Without a count, a text that reads as 0 is still checked.
    EXPECT_THROW(String::parseDouble("abc", nullptr), CParseError);
    EXPECT_THROW(String::parseDouble(" 5", nullptr), CParseError);
}

TEST(StringNumbersTest, ParseErrorKeepsItsTypeAndTextInAClone) {
    try {
        String::toInt("x", 10);
        FAIL() << "no error";
    } catch (const CException& error) {
        P<CException> copy = error.clone();
        EXPECT_NE(nullptr, dynamic_cast<CParseError*>(copy.get()));
        EXPECT_EQ(String("Parse error"), copy->getType());
        EXPECT_EQ(String("Error parsing integer."), copy->getText());
        EXPECT_EQ(1, copy->getReferenceCountForTesting());
    }
}

TEST(StringNumbersTest, NumbersIgnoreTheProcessLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "the de_DE.UTF-8 locale is missing "
                        "(localedef -i de_DE -f UTF-8 de_DE.UTF-8)";
    String half = String::fromDouble(0.5);
    String big = String::fromDouble(1234567.0);
    String wide = String::fromInt64(1234567);
    double parsed = 0;
    bool commaRefused = false;
    try {
        parsed = String::toDouble("1234.25");
        String::toDouble("0,5");
    } catch (const CParseError&) {
        commaRefused = true;
    }
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(String("0.5"), half);
    EXPECT_EQ(String("1.23457e+06"), big);
    EXPECT_EQ(String("1234567"), wide);
    EXPECT_EQ(1234.25, parsed);
    EXPECT_TRUE(commaRefused);
}

}  // namespace
}  // namespace string_numbers_test
}  // namespace peru
