// The animation painter on a test clock: the first paint draws without
// stepping, one step per passed delay, loops and non-loops at the end, and
// the tick counter's wrap at 2^32.
#include "graphics/animation/animation_painter.h"

#include <utility>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include "graphics/animation/animation.h"
#include "graphics/animation/tick_counter.h"
#include "graphics/pixels.h"
#include "support/gui_app.h"

namespace graphics::animation {
namespace {

class AnimationPainterTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        getTickCounter()->setSourceForTesting([this] { return now; });
        animation = peru::newObject<CAnimation>(100);
        for (const wxColour& colour : {*wxRED, *wxGREEN, *wxBLUE})
            animation->addFrame(new wxBitmap(solidBitmap(4, 4, colour)), true);
    }
    void TearDown() override { getTickCounter()->setSourceForTesting(nullptr); }

    /// Paints at `at` and answers the colour drawn there.
    wxColour paintAt(uint32_t at, bool loop) {
        now = at;
        wxBitmap target(8, 8, 24);
        {
            wxMemoryDC dc(target);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            painter->paint(animation, loop, dc, SPoint(2.9, 2.2));
        }
        return pixel(target, 2, 2);  // the position is cut to whole pixels
    }

    uint32_t now = 1000;
    peru::P<CAnimation> animation;
    peru::P<CAnimationPainter> painter = peru::newObject<CAnimationPainter>();
};

TEST_F(AnimationPainterTest, StepsOncePerPassedDelay) {
    EXPECT_EQ(painter->timeToNextFrame(animation), 100);  // no animation set yet
    EXPECT_EQ(paintAt(1000, false), *wxRED);
    now = 1030;
    EXPECT_EQ(painter->timeToNextFrame(animation), 70);
    EXPECT_EQ(paintAt(1098, false), *wxRED);
    EXPECT_EQ(paintAt(1099, false), *wxGREEN);  // 1 ms left counts as due; the clock restarts
    EXPECT_EQ(paintAt(1197, false), *wxGREEN);
    now = 5000;
    EXPECT_EQ(painter->timeToNextFrame(animation), 1);
    EXPECT_EQ(paintAt(5000, false), *wxBLUE);  // late: still one step
    EXPECT_EQ(paintAt(5100, false), *wxBLUE);  // no loop: stays on the last
    EXPECT_EQ(paintAt(5200, true), *wxRED);    // loop: back to the first
}

TEST_F(AnimationPainterTest, TickWrapKeepsElapsedTime) {
    EXPECT_EQ(paintAt(0xFFFFFFC0u, false), *wxRED);
    now = 0x10;  // 80 ms later, past the wrap
    EXPECT_EQ(painter->timeToNextFrame(animation), 20);
    EXPECT_EQ(paintAt(0x24, false), *wxGREEN);
}

TEST_F(AnimationPainterTest, AnotherAnimationRestartsWithoutStepping) {
    paintAt(1000, false);
    paintAt(1100, false);
    peru::P<CAnimation> other = peru::newObject<CAnimation>(100);
    other->addFrame(new wxBitmap(solidBitmap(4, 4, *wxBLACK)), true);
    other->addFrame(new wxBitmap(solidBitmap(4, 4, *wxCYAN)), true);
    std::swap(animation, other);
    EXPECT_EQ(paintAt(9000, false), *wxBLACK);
    EXPECT_EQ(paintAt(9100, false), *wxCYAN);
    EXPECT_NE(other->getCurrentFrame(), other->getFirstFrame());  // left where it was
}

}  // namespace
}  // namespace graphics::animation
