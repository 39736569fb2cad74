// Touch screens by their sysfs capability masks.
#include "peru/win32/os/input_devices.h"

#include <gtest/gtest.h>

namespace peru::win32::os {
namespace {

TEST(InputDevicesTest, TouchScreensAreDirectDevicesWithAbsoluteAxes) {
    const struct {
        const char* properties;
        const char* axes;
        bool touch;
    } cases[] = {
        {"2\n", "3\n", true},                 // direct, ABS_X and ABS_Y
        {"5\n", "660800011000003\n", false},  // touchpad: a pointer, not direct
        {"2\n", "660800000000000\n", true},   // multi-touch axes only
        {"3\n", "1 0\n", false},              // only an axis of the next word
        {"0\n", "3\n", false},                // a tablet: drawn on elsewhere
        {"2\n", "0\n", false},
        {"", "", false},  // no such files
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(index++);
        EXPECT_EQ(c.touch, isTouchScreen(c.properties, c.axes));
    }
}

}  // namespace
}  // namespace peru::win32::os
