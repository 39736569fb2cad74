// Displays and monitors of a real X server (Xvfb), judged by xdpyinfo.
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "peru/cast.h"
#include "peru/i_display_information.h"
#include "peru/win32/system.h"
#include "peru/win32/system_information.h"
#include "peru/win32/utf8_text.h"
#include "support/outside_tool.h"

namespace peru::wxgui {
namespace {

// Compares what the display and monitor classes report with what xdpyinfo prints for the same X
// server. The tool's text is parsed into plain numbers first, and both the display list and the
// monitor queries are then held against them. The server has to offer exactly one display,
// starting at x 0 with 96 logical pixels.
struct SScreen {
    int width = 0;
    int height = 0;
    int depth = 0;
};

// A field whose line is not found stays 0, so without usable output the width is 0 and the test
// stops at its first assertion.
SScreen xdpyinfoScreen() {
    std::string output = lumi_test::runTool("xdpyinfo").output;
    SScreen screen;
    std::smatch match;
    // A line with "dimensions: 1280x1024 pixels" gives 1280 and 1024.
    if (std::regex_search(output, match, std::regex("dimensions:\\s+(\\d+)x(\\d+) pixels"))) {
        screen.width = std::stoi(match[1]);
        screen.height = std::stoi(match[2]);
    }
    if (std::regex_search(output, match, std::regex("depth of root window:\\s+(\\d+) planes")))
        screen.depth = std::stoi(match[1]);
    return screen;
}

TEST(CDisplayInformationGuiTest, DisplaysAndMonitorsAreTheScreen) {
    SScreen screen = xdpyinfoScreen();
    ASSERT_GT(screen.width, 0);

    P<win32::CSystem> system = newObject<win32::CSystem>();
    P<IArray> displays = system->getDisplayDevices();
    // Has to stop the test on failure, as the first entry is read next.
    ASSERT_EQ(1, displays->getCount());
    auto* display = cast<IDisplayInformation>(displays->get(0));
    EXPECT_FALSE(win32::toUTF8Bytes(display->getName()).empty());
    P<IDisplaySetting> current = display->getCurrentSetting();
    EXPECT_EQ(screen.width, current->getWidth());
    EXPECT_EQ(screen.height, current->getHeight());
    EXPECT_EQ(screen.depth, current->getBitsPerPixel());
    EXPECT_EQ(0, current->getPositionX());
    EXPECT_EQ(96, current->getLogPixels());
    EXPECT_GE(display->getSettings()->getCount(), 1);

    P<win32::CSystemInformation> information = newObject<win32::CSystemInformation>();
    ASSERT_EQ(1, information->getMonitorCount());
    int32_t x, y, width, height;
    information->getMonitorRect(0, x, y, width, height);
    EXPECT_EQ(screen.width, width);
    EXPECT_EQ(screen.height, height);
    EXPECT_EQ(screen.depth, information->getMonitorBitsPerPixel(0));
    information->getWorkArea(x, y, width, height);
    // A panel that reserves space at the left or right edge would make this fail.
    EXPECT_EQ(screen.width, width);
    EXPECT_TRUE(information->checkScreenResolution(screen.width, screen.height, "App", false,
                                                   nullptr));
    // One pixel more than the screen has is enough for a refusal.
    EXPECT_FALSE(information->checkScreenResolution(screen.width + 1, -1, "App", false, nullptr));
}

}  // namespace
}  // namespace peru::wxgui
