// The user's country from the locale's telephone category, under real
// locales (the test command generates en_US.UTF-8 and de_DE.UTF-8), and
// the override tests of other countries use.
#include <gtest/gtest.h>

#include "peru/win32/os/country_code.h"
#include "support/pinned_environment.h"

namespace {

using peru::win32::os::getUserCountryCode;
using peru::win32::os::setUserCountryCodeForTesting;

TEST(CountryCodeTest, ComesFromTheTelephoneCategory) {
    struct SCase {
        const char* locale;
        int code;
    };
    const SCase cases[] = {{"de_DE.UTF-8", 49}, {"en_US.UTF-8", 1}, {"C", 0}};
    for (const SCase& entry : cases) {
        SCOPED_TRACE(entry.locale);
        lumi_test::CPinnedEnvironment environment;
        environment.unset("LC_ALL");
        environment.set("LC_TELEPHONE", entry.locale);
        EXPECT_EQ(getUserCountryCode(), entry.code);
    }
}

TEST(CountryCodeTest, OverrideStandsInUntilCleared) {
    lumi_test::CPinnedEnvironment environment;
    environment.unset("LC_ALL");
    environment.set("LC_TELEPHONE", "de_DE.UTF-8");
    setUserCountryCodeForTesting(81);
    EXPECT_EQ(getUserCountryCode(), 81);
    setUserCountryCodeForTesting(-1);
    EXPECT_EQ(getUserCountryCode(), 49);
}

}  // namespace
