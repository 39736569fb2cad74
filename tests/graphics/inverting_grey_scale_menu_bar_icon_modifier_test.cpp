// The grey inversion of menu icons, pixel by pixel.
#include "graphics/inverting_grey_scale_menu_bar_icon_modifier.h"

#include <gtest/gtest.h>

namespace graphics {
namespace {

// Runs three pixels through the in-place inversion and expects each colour channel to hold 255
// minus the truncated grey, so white becomes black and black white. The third pixel has a weighted
// sum of 123.81 and gives 132, where rounding would give 131.
TEST(CInvertingGreyScaleMenuBarIconModifierTest, InvertsTheGreyOfEachPixel) {
    struct SCase {
        unsigned char red, green, blue;
        unsigned char expected;
    };
    // (10, 200, 30): 255 - trunc(2.99 + 117.4 + 3.42) = 255 - 123.
    const SCase cases[] = {{255, 255, 255, 0}, {0, 0, 0, 255}, {10, 200, 30, 132}};
    wxImage image(3, 1);
    image.InitAlpha();
    for (int x = 0; x < 3; ++x) {
        image.SetRGB(x, 0, cases[x].red, cases[x].green, cases[x].blue);
        // The alphas 0, 40 and 80 differ, so a changed or mixed-up alpha shows.
        image.SetAlpha(x, 0, static_cast<unsigned char>(40 * x));
    }
    CInvertingGreyScaleMenuBarIconModifier::invertGreyScale(image);
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(image.GetRed(x, 0), cases[x].expected) << x;
        EXPECT_EQ(image.GetGreen(x, 0), cases[x].expected) << x;
        EXPECT_EQ(image.GetBlue(x, 0), cases[x].expected) << x;
        EXPECT_EQ(image.GetAlpha(x, 0), 40 * x) << x;
    }
}

}  // namespace
}  // namespace graphics
