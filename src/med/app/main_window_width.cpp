// med/app/main_window_width.cpp: the width arithmetic and the display list.
#include "med/app/main_window_width.h"

#include "peru/cast.h"
#include "peru/i_array.h"
#include "peru/i_display_information.h"
#include "peru/i_display_setting.h"
#include "peru/i_system.h"
#include "peru/system.h"

namespace med {

namespace {

// Works out the main window's smallest width. One function reads the system's displays into plain
// values; the other calculates on such a list alone, so it also works with made-up sizes.
constexpr int kDesignDotsPerInch = 96;

}  // namespace

int minimumMainWindowWidth(const std::vector<SDisplaySize>& displays) {
    int width = kMainWindowDesignWidth;
    // Multiplying before the integer division keeps the fraction until the end: 144 dots per inch
    // give 144 * 1100 / 96 = 1650, which a second display 1280 pixels wide then caps at 1280.
    if (!displays.empty())
        width = displays.front().dotsPerInch * kMainWindowDesignWidth / kDesignDotsPerInch;
    for (const SDisplaySize& display : displays) {
        if (width > display.width)
            width = display.width;
    }
    return width;
}

std::vector<SDisplaySize> listDisplaySizes() {
    std::vector<SDisplaySize> sizes;
    peru::P<peru::IArray> displays = peru::getSystem()->getDisplayDevices();
    for (int32_t i = 0, count = displays ? displays->getCount() : 0; i < count; ++i) {
        auto* display = peru::query<peru::IDisplayInformation>(displays->get(i));
        peru::P<peru::IDisplaySetting> setting = display ? display->getCurrentSetting() : nullptr;
        // A display without a current setting is left out, so the first entry, which sets the
        // scale, may come from a later device.
        if (setting)
            sizes.push_back({setting->getWidth(), setting->getLogPixels()});
    }
    return sizes;
}

}  // namespace med
