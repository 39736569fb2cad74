// Tests of the report's bounded text and its number formatting.
#include "crashhandler/report_text.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace crashhandler {
namespace {

// The string is built from the pointer and the length, so it shows exactly what the text holds and
// needs no terminator.
std::string textOf(const CReportText& text) { return std::string(text.data(), text.length()); }

TEST(CReportTextTest, ScientificMatchesPrintf) {
    // The values include edge cases: 9.9999999 rounds up into the next exponent (1.000000e+01),
    // -0.0 keeps its sign, and 4.9e-324 is the smallest double above zero.
    const double values[] = {0.0,    1.0,     -2.5,    123456.789, 9.9999999,
                             1e-300, 6.02e23, 1e-5,    -0.0,       4.9e-324,
                             1.7e308, std::numeric_limits<double>::infinity()};
    for (size_t i = 0; i < sizeof values / sizeof values[0]; ++i) {
        CReportText text(64);
        text.appendScientific(values[i]);
        char expected[64];
        std::snprintf(expected, sizeof expected, "%e", values[i]);
        EXPECT_EQ(expected, textOf(text)) << "case " << i;
    }
}

TEST(CReportTextTest, HexPaddingAndLineEnds) {
    CReportText text(128);
    text.appendHex(0x401000, 16);
    text.append("\n");
    text.appendPadded("ld.so", 12);
    text.appendPadded("a-very-long-name.so", 12);
    text.appendDecimal(-42);
    // The line feed came out as a CR LF pair, "ld.so" got 7 spaces in front to reach 12, and the
    // 19-character name was not cut.
    EXPECT_EQ("0000000000401000\r\n       ld.soa-very-long-name.so-42", textOf(text));
}

TEST(CReportTextTest, DropsWhatDoesNotFit) {
    CReportText text(4);
    text.append("abcdef");
    EXPECT_EQ("abcd", textOf(text));
}

}  // namespace
}  // namespace crashhandler
