// Tests of the MAC address: the notations it reads, its text form, refusals,
// and the addresses the kernel reports for this machine's adapters.
#include "peru/mac_address.h"

#include <cctype>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "support/error_text.h"
#include "support/string_printer.h"

namespace peru {
namespace {

TEST(CMacAddressTest, ReadsEveryNotation) {
    for (const char* text : {"00-1a-2B-3c-4D-5e", "00:1A:2B:3C:4D:5E", "001A2B3C4D5E"}) {
        CMacAddress address{String(text)};
        EXPECT_EQ(utf8Of(address.getDescription()), "00-1A-2B-3C-4D-5E") << text;
        EXPECT_EQ(address.getBytes()[5], 0x5E) << text;
    }
    EXPECT_EQ(utf8Of(CMacAddress().getDescription()), "00-00-00-00-00-00");
    const uint8_t bytes[6] = {0xFF, 0, 0x10, 0xAB, 1, 2};
    EXPECT_EQ(utf8Of(CMacAddress(bytes).getDescription()), "FF-00-10-AB-01-02");
}

TEST(CMacAddressTest, RefusesMalformedTexts) {
    for (const char* text :
         {"00-1A-2B-3C-4D5-E", "00-1A-2B-3C-4D-5", "", "001A2B3C4D5", "00.1A.2B.3C.4D.5E",
          "00-1A-2B-3C-4D:5E", "00-1A-2B-3C-4D-5G", "001A2B3C4D5Z", "--1A-2B-3C-4D-5E1"}) {
        EXPECT_EQ(utf8Of(lumi_test::errorTextOf<CException>([&] { CMacAddress{String(text)}; })),
                  std::string("Could not parse mac address '") + text + "'")
            << text;
    }
}

TEST(CMacAddressTest, ReadsTheKernelsAdapterAddresses) {
    DIR* folder = opendir("/sys/class/net");
    if (!folder)
        GTEST_SKIP() << "no /sys/class/net";
    int checked = 0;
    while (dirent* entry = readdir(folder)) {
        std::ifstream file(std::string("/sys/class/net/") + entry->d_name + "/address");
        std::string text;
        if (!(file >> text) || text.size() != 17)
            continue;
        std::string expected = text;
        for (char& c : expected)
            c = c == ':' ? '-' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(utf8Of(CMacAddress{String(text.c_str())}.getDescription()), expected);
        ++checked;
    }
    closedir(folder);
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace peru
