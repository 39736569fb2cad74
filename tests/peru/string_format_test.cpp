// Tests of the incremental formatter: the documented examples, agreement with
// the C library's printf for ordinary fields, and the error texts.
#include "peru/string_format.h"

#include <climits>
#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/object_error.h"
#include "support/error_text.h"
#include "support/string_printer.h"

namespace peru {
namespace string_format_test {
namespace {

using lumi_test::errorTextOf;

/// One push: an integer (signed or not), a double, a text or a character.
struct SPush {
    enum EKind { integer, unsignedInteger, floatingPoint, text, character } kind;
    int64_t integerValue;
    double doubleValue;
    String textValue;
    uint32_t charValue;
};

SPush i(int64_t value) { return {SPush::integer, value, 0, String(), 0}; }
SPush u(uint64_t value) {
    return {SPush::unsignedInteger, static_cast<int64_t>(value), 0, String(), 0};
}
SPush d(double value) { return {SPush::floatingPoint, 0, value, String(), 0}; }
SPush s(const String& value) { return {SPush::text, 0, 0, value, 0}; }
SPush c(uint32_t value) { return {SPush::character, 0, 0, String(), value}; }

void push(CStringFormat& format, const SPush& argument) {
    switch (argument.kind) {
    case SPush::integer:
        format.doInt(argument.integerValue, true);
        break;
    case SPush::unsignedInteger:
        format.doInt(argument.integerValue, false);
        break;
    case SPush::floatingPoint:
        format.doDouble(argument.doubleValue);
        break;
    case SPush::text:
        format.doString(argument.textValue);
        break;
    case SPush::character:
        format.doChar(argument.charValue);
        break;
    }
}

String formatted(const String& formatText, const std::vector<SPush>& arguments) {
    CStringFormat format(formatText);
    for (const SPush& argument : arguments)
        push(format, argument);
    return format.toString();
}

TEST(CStringFormatTest, FormatsTheDocumentedExamples) {
    struct SCase {
        String format;
        std::vector<SPush> arguments;
        String expected;
    };
    const SCase cases[] = {
        {"100%%", {}, "100%"},
        {"%%d", {}, "%d"},
        {"no fields, 50%% off", {}, "no fields, 50% off"},
        {"%d", {i(INT64_MIN)}, "-9223372036854775808"},
        {"%d", {i(1234567890123)}, "1234567890123"},
        {"%u", {i(-1)}, "-1"},
        {"%d", {u(4294967295u)}, "4294967295"},
        {"%x", {i(-1)}, "ffffffffffffffff"},
        {"%#x", {i(0)}, "0x0"},
        {"%#o", {i(8)}, "010"},
        {"%.0d", {i(0)}, ""},
        {"%05d", {i(42)}, "00042"},
        {"%5d", {i(-42)}, "   -42"},
        {"%05d", {i(-42)}, "-00042"},
        {"%*d", {i(6), i(42)}, "    42"},
        {"%*d|", {i(-3), i(42)}, "42|"},
        {"%.*d", {i(4), i(7)}, "0007"},
        {"%*.*f", {i(8), i(2), d(3.14159)}, "    3.14"},
        {"%-5s|", {s("ab")}, "ab   |"},
        {"%05s", {s("ab")}, "000ab"},
        {"%6.2s", {s("abcdef")}, "ab"},
        {"%c", {c(65)}, "A"},
        {"%c", {c(233)}, u"\u00e9"},
        {"%3c|%-3c|%03c", {c(233), c(233), c(233)}, u"  \u00e9|\u00e9  |00\u00e9"},
        {"%05c", {c('A')}, "    A"},
        {"%d", {c('A')}, "65"},
        {"%c", {i('B')}, "B"},
        {"%.1f", {i(3)}, "3.0"},
        {"%.1f", {u(UINT64_MAX)}, "18446744073709551616.0"},
        {"%I64d %lld %hhx %zu %Lf", {i(1), i(2), i(255), i(3), d(0.5)}, "1 2 ff 3 0.500000"},
        {"%X/%#X", {i(48879), i(48879)}, "BEEF/0XBEEF"},
        {"[%s] and [%s]", {s(u"\u00e4\u00f6\u00fc"), s("x")}, u"[\u00e4\u00f6\u00fc] and [x]"},
        {u"\u00e9t\u00e9 %.2s \U0001F600",
         {s(u"\u00e4\u00f6\u00fc")},
         u"\u00e9t\u00e9 \u00e4\u00f6 \U0001F600"},
        {"%5s|", {s(u"\u00e4\u00f6")}, u"   \u00e4\u00f6|"},
    };
    for (size_t n = 0; n < std::size(cases); ++n)
        EXPECT_EQ(cases[n].expected, formatted(cases[n].format, cases[n].arguments))
            << "case " << n << ": " << utf8Of(cases[n].format);
}

TEST(CStringFormatTest, ChainsTextPushesAndDescribesItselfByItsText) {
    CStringFormat format("%s-%s");
    format.doString("a").doString("b");
    EXPECT_EQ(String("a-b"), format.toString());
    EXPECT_EQ(String("a-b"), format.getDescription());
    EXPECT_EQ(format.toString().get(), format.toString().get());
}

// Ordinary fields (no quirk of this formatter involved) must give exactly
// what glibc's snprintf gives in the "C" locale.
TEST(CStringFormatTest, OrdinaryFieldsAgreeWithSnprintf) {
    ASSERT_STREQ("C", std::setlocale(LC_NUMERIC, nullptr));
    struct SIntegerCase {
        const char* format;  // one field taking a long long
        long long value;
    };
    const SIntegerCase integers[] = {
        {"%lld", 0},    {"%lld", -123},   {"%lld", LLONG_MAX}, {"%lld", LLONG_MIN},
        {"%5lld|", 42}, {"%-6lld|", 42},  {"%06lld", 42},      {"%+lld", 7},
        {"%+lld", -7},  {"% lld", 7},     {"%.3lld", 5},       {"%8.3lld", 5},
        {"%llx", 3054}, {"%llX", 3054},   {"%#llx", 3054},     {"%#08llx", 255},
        {"%llo", 8},    {"%#llo", 8},     {"%10llu", 99},      {"%lli", -99},
        {"%0lld", 12},  {"%02lld:%%", 7},
    };
    for (const SIntegerCase& test : integers) {
        char expected[128];
        std::snprintf(expected, sizeof(expected), test.format, test.value);
        CStringFormat format(test.format);
        format.doInt(test.value, true);
        EXPECT_EQ(String(expected), format.toString()) << test.format << " of " << test.value;
    }

    struct SDoubleCase {
        const char* format;  // one field taking a double
        double value;
    };
    const SDoubleCase doubles[] = {
        {"%f", 0.0},           {"%f", -1.5},       {"%.2f", 2.675},    {"%10.3f|", 3.14159},
        {"%-10.3f|", 3.14159}, {"%010.2f", -3.5},  {"%+.1f", 2.0},     {"% .1f", 2.0},
        {"%e", 12345.678},     {"%E", 0.00012},    {"%.0e", 5.5},      {"%#.0e", 5.0},
        {"%g", 0.0001},        {"%g", 0.00001},    {"%g", 123456.0},   {"%g", 1234567.0},
        {"%G", 1e-10},         {"%#g", 1.0},       {"%.10g", 1.0 / 3}, {"%f", 1e300},
        {"%f", 1.0 / 0.0},     {"%e", -1.0 / 0.0}, {"%g", 5e-324},     {"%.3f", 0.0005},
        {"%#.0f", 3.0},        {"%20.10e|", -2.5},
    };
    for (const SDoubleCase& test : doubles) {
        char expected[512];
        std::snprintf(expected, sizeof(expected), test.format, test.value);
        CStringFormat format(test.format);
        format.doDouble(test.value);
        EXPECT_EQ(String(expected), format.toString()) << test.format << " of " << test.value;
    }

    struct STextCase {
        const char* format;  // one field taking a text
        const char* value;
    };
    const STextCase texts[] = {
        {"%s", "abc"},   {"%10s|", "abc"},  {"%-10s|", "abc"}, {"%.2s", "abc"},
        {"%.5s", "abc"}, {"%2s", "abcdef"}, {"<%s>", ""},
    };
    for (const STextCase& test : texts) {
        char expected[128];
        std::snprintf(expected, sizeof(expected), test.format, test.value);
        CStringFormat format(test.format);
        format.doString(test.value);
        EXPECT_EQ(String(expected), format.toString()) << test.format << " of " << test.value;
    }

    const char* characterFormats[] = {"%c", "%4c|", "%-4c|"};
    for (const char* formatText : characterFormats) {
        char expected[32];
        std::snprintf(expected, sizeof(expected), formatText, 'z');
        CStringFormat format(formatText);
        format.doChar('z');
        EXPECT_EQ(String(expected), format.toString()) << formatText;
    }
}

TEST(CStringFormatTest, RefusesInvalidFormatsWithTheirTexts) {
    const char* const method = "An invalid argument was passed to method "
                               "'CStringFormat::goToNextFormatField' of '': ";
    struct SCase {
        const char* format;
        const char* detail;  // after the method part
    };
    const SCase cases[] = {
        {"%", "invalid format string in '%'"},
        {"abc %", "invalid format string in 'abc %'"},
        {"%q", "invalid format string in '%q'"},
        {"%F", "invalid format string in '%F'"},
        {"%n", "invalid format string in '%n'"},
        {"%p", "invalid format string in '%p'"},
        {"%I32d", "invalid format string in '%I32d'"},
        {"%5-d", "invalid format string in '%5-d'"},
        {"%2147483648d", "invalid format string in '%2147483648d'"},
        {"%.99999999999f", "invalid format string in '%.99999999999f'"},
        {"%-+ #0-d", "too many field flags specified in '%-+ #0-d'"},
    };
    for (const SCase& test : cases) {
        String text = errorTextOf<CInvalidArgError>([&] { CStringFormat format(test.format); });
        EXPECT_EQ(String(method) + test.detail, text) << test.format;
    }
    // Five flags are still a field.
    EXPECT_EQ(String("+42"), formatted("%-+ #0d", {i(42)}));
}

TEST(CStringFormatTest, RefusesArgumentsThatDoNotFitTheField) {
    auto detail = [](const char* method, const char* what) {
        return String("An invalid argument was passed to method '") + method + "' of '': " + what;
    };
    auto mismatch = [](const char* format) {
        return std::string("argument does not fit the field's format in '") + format + "'";
    };
    EXPECT_EQ(detail("CStringFormat::doString", mismatch("%d").c_str()),
              errorTextOf<CInvalidArgError>([] { CStringFormat("%d").doString("x"); }));
    EXPECT_EQ(detail("CStringFormat::doDouble", mismatch("%d").c_str()),
              errorTextOf<CInvalidArgError>([] { CStringFormat("%d").doDouble(1.0); }));
    EXPECT_EQ(detail("CStringFormat::doInt", mismatch("%s").c_str()),
              errorTextOf<CInvalidArgError>([] { CStringFormat("%s").doInt(1, true); }));
    EXPECT_EQ(detail("CStringFormat::doChar", mismatch("%f").c_str()),
              errorTextOf<CInvalidArgError>([] { CStringFormat("%f").doChar('a'); }));
    EXPECT_EQ(detail("CStringFormat::doDouble", "expected integer value (field width) in '%*f'"),
              errorTextOf<CInvalidArgError>([] { CStringFormat("%*f").doDouble(1.0); }));
    EXPECT_EQ(
        detail("CStringFormat::doString", "expected integer value (field precision) in '%.*s'"),
        errorTextOf<CInvalidArgError>([] { CStringFormat("%.*s").doString("x"); }));

    // One push too many.
    CStringFormat format("%d");
    format.doInt(1, true);
    EXPECT_EQ(detail("CStringFormat::doInt", mismatch("%d").c_str()),
              errorTextOf<CInvalidArgError>([&] { format.doInt(2, true); }));
    EXPECT_EQ(String("1"), format.toString());
}

TEST(CStringFormatTest, GivesNoTextBeforeEveryFieldIsFilled) {
    const String expected("The object is in an invalid state (): CStringFormat: not all "
                          "parameters have been pushed in yet..");
    CStringFormat shortOfOne("%d %d");
    shortOfOne.doInt(1, true);
    EXPECT_EQ(expected, errorTextOf<CInvalidObjectStateError>([&] { shortOfOne.toString(); }));
    EXPECT_THROW(shortOfOne.getDescription(), CInvalidObjectStateError);

    CStringFormat widthOnly("%*d");
    widthOnly.doInt(3, true);
    EXPECT_THROW(widthOnly.toString(), CInvalidObjectStateError);

    // A later field that fails to parse leaves no usable text behind.
    CStringFormat broken("%d then %q");
    EXPECT_THROW(broken.doInt(1, true), CInvalidArgError);
    EXPECT_THROW(broken.toString(), CInvalidObjectStateError);
    EXPECT_THROW(broken.doInt(2, true), CInvalidArgError);
}

TEST(CStringFormatTest, HugeFloatingPointFieldsRaiseInsteadOfOverflowing) {
    CStringFormat format("%.2147483647f");
    EXPECT_THROW(format.doDouble(1.0), CInvalidArgError);
}

TEST(CStringFormatTest, NumbersIgnoreTheProcessLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "the de_DE.UTF-8 locale is missing "
                        "(localedef -i de_DE -f UTF-8 de_DE.UTF-8)";
    String fixed = formatted("%.2f|%g|%e|%d", {d(1234.5), d(0.25), d(1.5), i(1234567)});
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(String("1234.50|0.25|1.500000e+00|1234567"), fixed);
}

}  // namespace
}  // namespace string_format_test
}  // namespace peru
