// The image display, the animation control and the quality gauge, judged by
// the pixels they paint and by their timers.
#include <vector>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/rawbmp.h>
#include <wx/settings.h>

#include "graphics/animation/animation.h"
#include "graphics/components/animation_control.h"
#include "graphics/components/image_display.h"
#include "graphics/components/quality_control_gauge.h"
#include "support/gui_app.h"
#include "support/main_loop.h"

namespace graphics::components {
namespace {

// Puts each control into a fresh frame, drives it through its setters and testing hooks, and
// judges the result by bitmap sizes, timer state or single pixels. The controls are children of
// the frame and go with it, so no test deletes one. Painting goes into bitmaps, so the frame is
// never shown.
class WidgetsTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        m_frame = new wxFrame(nullptr, wxID_ANY, "widgets");
        m_frame->SetBackgroundColour(wxColour(200, 200, 200));
    }
    void TearDown() override {
        // Destroy only schedules a top-level window for deletion; draining the main loop carries
        // it out before the next test starts.
        m_frame->Destroy();
        peru::testing::drainMainLoop();
    }

    wxFrame* m_frame = nullptr;
};

wxBitmap solid(int w, int h, const wxColour& colour) {
    wxImage image(w, h);
    image.SetRGB(wxRect(0, 0, w, h), colour.Red(), colour.Green(), colour.Blue());
    return wxBitmap(image);
}

// Alpha is left out, so the result is opaque and compares equal to constants such as *wxRED.
wxColour pixelOf(const wxImage& image, int x, int y) {
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

TEST(FitSizeIntoTest, KeepsTheAspectAndRoundsHalfUp) {
    // The tighter side sets the scale: 300 x 200 in 101 x 40 is limited by the height, giving 40 *
    // 300 / 200 = 60 across. Small images are enlarged as well: 3 x 2 in 10 x 10 becomes 10 wide
    // and 6.67 high, rounded to 7.
    const struct {
        wxSize image, box, expected;
    } cases[] = {
        {{200, 100}, {100, 100}, {100, 50}},
        {{100, 200}, {100, 100}, {50, 100}},
        {{300, 200}, {101, 40}, {60, 40}},
        {{3, 2}, {10, 10}, {10, 7}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fitSizeInto(c.image, c.box), c.expected) << c.image.x << "x" << c.image.y;
}

TEST_F(WidgetsTest, TheImageDisplayFollowsResizesAndShowsNothingForAnInvalidBitmap) {
    auto* display = new CImageDisplay(m_frame);
    display->SetSize(100, 100);
    display->setBitmap(solid(40, 20, *wxRED));
    ASSERT_NE(display->getShownBitmapForTesting(), nullptr);
    EXPECT_EQ(display->getShownBitmapForTesting()->GetSize(), wxSize(100, 50));
    display->SetSize(60, 200);
    // The resize is followed once pending events have run; the 40 x 20 picture then fits the new
    // width of 60 at 60 x 30.
    peru::testing::drainMainLoop();
    EXPECT_EQ(display->getShownBitmapForTesting()->GetSize(), wxSize(60, 30));

    // A set image size takes the place of the control's own 60 x 200 as the box, so the picture
    // shrinks to 20 x 10.
    display->setImageSize(wxSize(20, 20));
    display->setBitmap(solid(40, 20, *wxRED));
    EXPECT_EQ(display->getShownBitmapForTesting()->GetSize(), wxSize(20, 10));

    display->setBitmap(wxBitmap());
    EXPECT_EQ(display->getShownBitmapForTesting(), nullptr);
}

// Each frame has its own colour, so one pixel tells which frame is shown.
peru::P<graphics::animation::CAnimation> threeFrames() {
    auto animation = peru::newObject<graphics::animation::CAnimation>(30);
    const wxColour colours[] = {*wxRED, *wxGREEN, *wxBLUE};
    for (const wxColour& colour : colours)
        animation->addFrame(new wxBitmap(solid(10, 10, colour)), true);
    return animation;
}

TEST_F(WidgetsTest, AnEmptyAnimationNeverStartsTheTimerAndPaintsOnlyTheBackground) {
    auto* control = new CAnimationControl(m_frame);
    control->SetBackgroundColour(wxColour(10, 20, 30));
    control->setAnimation(peru::newObject<graphics::animation::CAnimation>(40));
    control->start();
    EXPECT_FALSE(control->isTimerRunningForTesting());
    // A tick must also be harmless when there is no frame to move to.
    control->tickForTesting();
    const wxImage painted = control->paintForTesting(wxSize(20, 20)).ConvertToImage();
    EXPECT_EQ(pixelOf(painted, 10, 10), wxColour(10, 20, 30));
}

TEST_F(WidgetsTest, ANewAnimationKeepsARunningControlAnimatingAndAStoppedOneOnFrameOne) {
    auto* control = new CAnimationControl(m_frame);
    control->setAnimation(threeFrames());
    const wxImage first = control->paintForTesting(wxSize(10, 10)).ConvertToImage();
    EXPECT_EQ(pixelOf(first, 5, 5), *wxRED);
    EXPECT_FALSE(control->isTimerRunningForTesting());

    auto stopped = threeFrames();
    // The animation arrives already on its green frame; a stopped control must rewind it and paint
    // red.
    stopped->nextFrame();
    control->setAnimation(stopped);
    EXPECT_FALSE(control->isTimerRunningForTesting());
    EXPECT_EQ(pixelOf(control->paintForTesting(wxSize(10, 10)).ConvertToImage(), 5, 5), *wxRED);

    control->start();
    ASSERT_TRUE(control->isTimerRunningForTesting());
    auto next = threeFrames();
    // The control was running, so it starts the new animation itself, without another start call.
    // One tick then moves it from red to green.
    control->setAnimation(next);
    EXPECT_TRUE(control->isTimerRunningForTesting());
    EXPECT_TRUE(next->isRunning());
    control->tickForTesting();
    EXPECT_EQ(pixelOf(control->paintForTesting(wxSize(10, 10)).ConvertToImage(), 5, 5), *wxGREEN);
    // A running control starts over after the last frame.
    control->tickForTesting();
    // The two ticks lead from green to blue and from blue back to red.
    control->tickForTesting();
    EXPECT_EQ(pixelOf(control->paintForTesting(wxSize(10, 10)).ConvertToImage(), 5, 5), *wxRED);
}

TEST_F(WidgetsTest, TheGaugeClampsItsValueAndGlossesOnlyAWideEnoughBar) {
    auto* gauge = new CQualityControlGauge(m_frame, wxColour(200, 0, 0), wxColour(0, 200, 0));
    gauge->setValue(150);
    EXPECT_EQ(gauge->getValue(), 100);
    gauge->setValue(-5);
    EXPECT_EQ(gauge->getValue(), 0);

    // Sets the value and paints into a bitmap of the given width, without resizing the gauge
    // itself. The inner block ends the memory DC first, because a bitmap should not be read while
    // a DC still has it selected.
    auto paint = [&](int value, int width) {
        gauge->setValue(value);
        wxBitmap bitmap(width, 30, 24);
        {
            wxMemoryDC dc(bitmap);
            gauge->paint(dc, wxSize(width, 30));
        }
        return bitmap.ConvertToImage();
    };
    const wxColour background = m_frame->GetBackgroundColour();
    // Value 0: the frame and the background only.
    const wxImage empty = paint(0, 100);
    // The second point lies near the left edge, where even a very short bar would show.
    EXPECT_EQ(pixelOf(empty, 50, 15), background);
    EXPECT_EQ(pixelOf(empty, 2, 25), background);

    // Full: the gradient reaches the right end; the gloss lightens the top.
    const wxImage full = paint(100, 100);
    EXPECT_NE(pixelOf(full, 95, 25), background);
    // Both points are in the same column, so the horizontal gradient is equal and only the gloss
    // can differ. Red and green are summed because the gauge's two colours use just these
    // channels.
    EXPECT_GT(full.GetRed(50, 3) + full.GetGreen(50, 3), full.GetRed(50, 25) + full.GetGreen(50, 25));

    // An inner width of 5 gets no gloss: top and bottom rows match.
    const wxImage narrow = paint(7, 100);
    // A width of 7 less one frame pixel on each side leaves the 5. Column 3 is its middle, away
    // from the frame.
    EXPECT_EQ(pixelOf(narrow, 3, 4), pixelOf(narrow, 3, 24));
}

}  // namespace
}  // namespace graphics::components
