// The Windows version tests, for the fixed version and for others.
#include "peru/win32/windows_version.h"

#include <iterator>

#include <gtest/gtest.h>

namespace peru::win32 {
namespace {

// Asks the version comparisons about given running versions first, then about the version the
// program reports for itself. NT and 9x systems are held against separate minimums, and a major
// number of -1 refuses the whole family.
TEST(WindowsVersionTest, AnswersForTheRunningVersion) {
    constexpr SWindowsVersion kXP{true, 5, 1}, k2003{true, 5, 2}, kVista{true, 6, 0},
        kMe{false, 4, 90};
    // The running system picks its pair: Me (4.90) ignores NT 6.0 and passes 9x 4.10, while 2003
    // (5.2) fails NT 5.3 on the minor number.
    struct SCase {
        SWindowsVersion running;
        int32_t ntMajor, ntMinor, major9x, minor9x;
        bool atLeast;
    } atLeastCases[] = {
        {kVista, 6, 0, -1, -1, true},  {kXP, 6, 0, -1, -1, false}, {kMe, 6, 0, -1, -1, false},
        {kMe, 6, 0, 4, 10, true},      {kXP, 5, 0, 4, 0, true},    {kVista, -1, 0, 4, 0, false},
        {kVista, 5, 9, 4, 0, true},    {k2003, 5, 3, 4, 0, false},
    };
    for (size_t i = 0; i < std::size(atLeastCases); ++i) {
        const SCase& c = atLeastCases[i];
        EXPECT_EQ(c.atLeast, isVersionAtLeast(c.running, c.ntMajor, c.ntMinor, c.major9x,
                                              c.minor9x))
            << "case " << i;
    }
    // The major has to be equal and the minor at least as high: 5.2 passes 5.1, 6.0 does not. Me
    // fails as it is not NT.
    EXPECT_TRUE(isVersionWithinMajor(kXP, 5, 1));
    EXPECT_TRUE(isVersionWithinMajor(k2003, 5, 1));
    EXPECT_FALSE(isVersionWithinMajor(kVista, 5, 1));
    EXPECT_FALSE(isVersionWithinMajor(kMe, 4, 0));
    EXPECT_FALSE(isVersionWithinMajor(kXP, 5, -1));
}

TEST(WindowsVersionTest, ThisSystemIsNewerThanEveryVersionCodeAsksFor) {
    EXPECT_TRUE(isWindowsNT());
    EXPECT_TRUE(isWindowsVersionAtLeast(6, 0, -1, -1));
    EXPECT_TRUE(isWindowsVersionAtLeast(5, 1, 4, 10));
    EXPECT_FALSE(isWindowsVersionAtLeast(-1, -1, 4, 0));
    EXPECT_FALSE(isWindowsVersionWithinMajor(5, 1));
}

}  // namespace
}  // namespace peru::win32
