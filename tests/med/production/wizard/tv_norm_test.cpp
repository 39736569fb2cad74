// The proposed TV system from the user's country: the NTSC codes as a table,
// no usable locale as PAL, and the German locale read from the environment
// against what `locale` itself reports.
#include "med/production/wizard/tv_norm.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "peru/win32/os/country_code.h"

namespace med {
namespace {

TEST(TvNormTest, CountryCodes) {
    struct SCase {
        int code;
        int32_t norm;
    };
    const SCase cases[] = {
        {81, kVideoNormNtsc}, {1, kVideoNormNtsc},   {501, kVideoNormNtsc}, {507, kVideoNormNtsc},
        {886, kVideoNormNtsc}, {49, kVideoNormPal},  {500, kVideoNormPal},  {508, kVideoNormPal},
        {44, kVideoNormPal},  {0, kVideoNormPal},
    };
    for (const SCase& c : cases) {
        peru::win32::os::setUserCountryCodeForTesting(c.code);
        EXPECT_EQ(getDefaultVideoNorm(), c.norm) << "code " << c.code;
    }
    peru::win32::os::setUserCountryCodeForTesting(-1);
}

/// The international prefix `locale` reports for `name`; empty when the
/// locale is not installed.
std::string localeDialCode(const std::string& name) {
    std::string command = "LC_ALL=" + name + " locale -k LC_TELEPHONE 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[256];
    while (pipe && fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    if (pipe)
        pclose(pipe);
    const std::string key = "int_prefix=\"";
    size_t at = output.find(key);
    if (at == std::string::npos)
        return {};
    return output.substr(at + key.size(), output.find('"', at + key.size()) - at - key.size());
}

TEST(TvNormTest, LocalesAgreeWithTheLocaleTool) {
    struct SCase {
        const char* locale;
        int code;
        int32_t norm;
    };
    const SCase cases[] = {{"de_DE.UTF-8", 49, kVideoNormPal}, {"ja_JP.UTF-8", 81, kVideoNormNtsc}};
    int checked = 0;
    for (const SCase& c : cases) {
        if (localeDialCode(c.locale) != std::to_string(c.code)) {
            std::fprintf(stderr, "locale %s is not installed; not checked\n", c.locale);
            continue;
        }
        setenv("LC_ALL", c.locale, 1);
        EXPECT_EQ(peru::win32::os::getUserCountryCode(), c.code) << c.locale;
        EXPECT_EQ(getDefaultVideoNorm(), c.norm) << c.locale;
        unsetenv("LC_ALL");
        ++checked;
    }
    if (checked == 0)
        GTEST_SKIP() << "neither de_DE nor ja_JP is installed";
}

}  // namespace
}  // namespace med
