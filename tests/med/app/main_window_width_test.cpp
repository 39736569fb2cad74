// The main window's minimum width from the display list.
#include "med/app/main_window_width.h"

#include <gtest/gtest.h>

namespace {

TEST(MainWindowWidthTest, ScalesByTheFirstDisplayAndCapsByEveryWidth) {
    struct SCase {
        std::vector<med::SDisplaySize> displays;
        int width;
    };
    // The base width 1100 is scaled by the first display's second value over 96, then cut to the
    // narrowest display: 144 gives 1650, capped to 1280 on a 1280-wide display; 100 gives 1145.83,
    // truncated to 1145.
    const SCase cases[] = {
        {{{1920, 96}}, 1100},
        {{{1280, 144}}, 1280},
        {{{2560, 144}}, 1650},
        {{{1920, 96}, {1024, 96}}, 1024},
        {{{1920, 120}, {1280, 96}}, 1280},
        {{{1920, 100}}, 1145},
        {{}, 1100},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].width, med::minimumMainWindowWidth(cases[i].displays)) << "case " << i;
}

}  // namespace
