// Displays and monitors of a real X server (a private Xvfb of a known size),
// also judged by xdpyinfo.
#include "peru/win32/display_information.h"

#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "peru/cast.h"
#include "peru/win32/system.h"
#include "peru/win32/system_information.h"
#include "peru/win32/utf8_text.h"
#include "support/outside_tool.h"
#include "support/pinned_environment.h"
#include "support/private_x_server.h"

namespace peru::win32 {
namespace {

// Starts a private X server of 1024 by 768 pixels at 24 bits, points DISPLAY at it and compares
// the answers of CSystem and CSystemInformation with that size. The environment is set before
// either object is made, so that both look at the private server and not at the user's screen.
// xdpyinfo is asked first: a server of the wrong size fails there and is not mistaken for a wrong
// answer of the two classes.
TEST(CDisplayInformationTest, DisplaysAndMonitorsAreTheScreen) {
    lumi_test::CPrivateXServer server("1024x768x24");
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
    lumi_test::CPinnedEnvironment environment;
    environment.set("DISPLAY", server.display());
    // X clients read the authority file this variable names; without it the test does not depend
    // on the surrounding session.
    environment.unset("XAUTHORITY");

    std::string output = lumi_test::runTool("xdpyinfo").output;
    std::smatch match;
    // The groups capture text from a line such as "dimensions:    1024x768 pixels", hence the
    // comparison with strings.
    ASSERT_TRUE(
        std::regex_search(output, match, std::regex("dimensions:\\s+(\\d+)x(\\d+) pixels")));
    EXPECT_EQ("1024", match[1].str());
    EXPECT_EQ("768", match[2].str());

    P<CSystem> system = newObject<CSystem>();
    P<IArray> displays = system->getDisplayDevices();
    ASSERT_EQ(1, displays->getCount());
    auto* display = cast<IDisplayInformation>(displays->get(0));
    EXPECT_FALSE(toUTF8Bytes(display->getName()).empty());
    P<IDisplaySetting> current = display->getCurrentSetting();
    EXPECT_EQ(1024, current->getWidth());
    EXPECT_EQ(768, current->getHeight());
    EXPECT_EQ(24, current->getBitsPerPixel());
    EXPECT_EQ(0, current->getPositionX());
    EXPECT_EQ(0, current->getPositionY());
    EXPECT_EQ(96, current->getLogPixels());
    EXPECT_GE(display->getSettings()->getCount(), 1);

    P<CSystemInformation> information = newObject<CSystemInformation>();
    ASSERT_EQ(1, information->getMonitorCount());
    int32_t x, y, width, height;
    information->getMonitorRect(0, x, y, width, height);
    EXPECT_EQ(1024, width);
    EXPECT_EQ(768, height);
    EXPECT_EQ(24, information->getMonitorBitsPerPixel(0));
    EXPECT_EQ(96, information->getMonitorDpi(0));
    // No window manager: the work area is the whole monitor.
    information->getWorkArea(x, y, width, height);
    EXPECT_EQ(1024, width);
    EXPECT_EQ(768, height);
    EXPECT_TRUE(information->checkScreenResolution(1024, 768, "App", false, nullptr));
    // 1025 is one pixel more than the screen is wide, the nearest width that must be refused.
    EXPECT_FALSE(information->checkScreenResolution(1025, -1, "App", false, nullptr));
}

}  // namespace
}  // namespace peru::win32
