// The two fades, stepped directly.
#include "graphics/components/fade_transition_controller.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include "peru/p.h"
#include "support/gui_app.h"

namespace graphics::components {
namespace {

// Steps two fade controllers by hand, without waiting for a timer, and reads pixels along the way.
// A step adds 10 percent, so ten steps finish a fade. One controller mixes colour and alpha of
// both pictures into a work image; the fast one works through the alpha of the incoming picture.
class FadeTransitionControllerTest : public lumi_test::CGuiTest {};

wxBitmap* plainPicture(unsigned char grey, bool alpha, unsigned char alphaValue = 255) {
    wxImage image(4, 3);
    image.SetRGB(wxRect(0, 0, 4, 3), grey, grey, grey);
    if (alpha) {
        image.InitAlpha();
        // 12 is one alpha byte for each of the 4 x 3 pixels.
        std::fill_n(image.GetAlpha(), 12, alphaValue);
    }
    return new wxBitmap(image, alpha ? 32 : 24);
}

TEST_F(FadeTransitionControllerTest, BlendsTenPercentPerStep) {
    auto fade = peru::newObject<CFadeTransitionController>();
    EXPECT_EQ(fade->getFrameInterval(), 5);
    fade->start(plainPicture(200, true, 100), plainPicture(100, true, 200));
    EXPECT_TRUE(fade->isActive());
    fade->step();
    EXPECT_EQ(fade->getProgress(), 10);
    // 180 + 10 = 190 for red, and 90 + 20 = 110 for the alpha below.
    EXPECT_EQ(fade->getWorkImage()->GetRed(1, 1), int(0.9 * 200 + 0.1 * 100));
    EXPECT_EQ(fade->getWorkImage()->GetAlpha(1, 1), int(0.9 * 100 + 0.1 * 200));
    for (int i = 2; i <= 9; ++i)
        fade->step();
    EXPECT_FALSE(fade->isFinished());
    fade->step();
    EXPECT_TRUE(fade->isFinished());
    EXPECT_EQ(fade->getWorkImage()->GetRed(3, 2), 100);
    EXPECT_EQ(fade->getWorkImage()->GetAlpha(3, 2), 200);
}

TEST_F(FadeTransitionControllerTest, OnePictureWithoutAlphaBlendsColoursOnly) {
    auto fade = peru::newObject<CFadeTransitionController>();
    fade->start(plainPicture(0, true, 40), plainPicture(100, false));
    fade->step();
    // Red is 10 percent of 100. The alpha stays at 40 since there is no second alpha to mix with.
    EXPECT_EQ(fade->getWorkImage()->GetRed(0, 0), 10);
    EXPECT_EQ(fade->getWorkImage()->GetAlpha(0, 0), 40);
}

TEST_F(FadeTransitionControllerTest, FastFadeRaisesTheTruncatedAlpha) {
    auto fade = peru::newObject<CFastFadeTransitionController>(0, 255);
    fade->start(plainPicture(0, false), plainPicture(255, false));
    ASSERT_TRUE(fade->getImage()->HasAlpha());
    // Fractions are cut, not rounded: 10 percent of 255 is 25.5 and gives 25, 30 percent is 76.5
    // and gives 76.
    const int expected[] = {25, 51, 76, 102, 127, 153, 178, 204, 229, 255};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        fade->step();
        EXPECT_EQ(fade->getImage()->GetAlpha(2, 1), expected[i]);
    }
    EXPECT_TRUE(fade->isFinished());
}

TEST_F(FadeTransitionControllerTest, FastFadeThresholdKeepsTransparentPixels) {
    auto fade = peru::newObject<CFastFadeTransitionController>(50, 200);
    wxImage to(2, 1);
    to.InitAlpha();
    to.SetAlpha(0, 0, 255);
    to.SetAlpha(1, 0, 10);
    fade->start(plainPicture(0, false), new wxBitmap(to, 32));
    for (int i = 0; i < 3; ++i)
        fade->step();
    // At 30 percent the opaque pixel has 30 percent of the upper value 200. The pixel with alpha
    // 10 lies below the threshold of 50 and keeps its value.
    EXPECT_EQ(fade->getImage()->GetAlpha(0, 0), 60);  // 2 x 30
    EXPECT_EQ(fade->getImage()->GetAlpha(1, 0), 10);
}

}  // namespace
}  // namespace graphics::components
