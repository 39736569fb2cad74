// The operating system's name from os-release and uname.
#include "peru/win32/os/os_release.h"

#include <sys/utsname.h>

#include <gtest/gtest.h>

namespace peru::win32::os {
namespace {

TEST(OSReleaseTest, ReadsThePrettyName) {
    struct SCase {
        const char* text;
        const char* expected;
    } cases[] = {
        {"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n",
         "Debian GNU/Linux 12 (bookworm)"},
        {"PRETTY_NAME='Single quoted'\n", "Single quoted"},
        {"PRETTY_NAME=Bare\n", "Bare"},
        {"PRETTY_NAME=\"Say \\\"hi\\\" \\\\ there\"\n", "Say \"hi\" \\ there"},
        {"# PRETTY_NAME=\"commented\"\nNAME=Arch\n", "Arch"},
        {"", "Linux"},
        {"garbage without equals\n\x01\x02", "Linux"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(c.expected, parsePrettyName(c.text)) << c.text;
}

TEST(OSReleaseTest, ComposesTheDescriptionWithTheWordSize) {
    EXPECT_EQ("Debian 12 (kernel 6.1.0-13-amd64), 64-bit",
              composeOSDescription("Debian 12", "6.1.0-13-amd64", "x86_64"));
    EXPECT_EQ("X (kernel 5.10), 32-bit", composeOSDescription("X", "5.10", "i686"));
    EXPECT_EQ("X (kernel 5.10), 64-bit", composeOSDescription("X", "5.10", "aarch64"));
    EXPECT_EQ("X (kernel 5.10)", composeOSDescription("X", "5.10", "mips"));
}

TEST(OSReleaseTest, DescribesThisMachine) {
    struct utsname names {};
    ASSERT_EQ(0, uname(&names));
    std::string text = describeOperatingSystem();
    EXPECT_NE(std::string::npos, text.find(std::string("(kernel ") + names.release + ")")) << text;
}

}  // namespace
}  // namespace peru::win32::os
