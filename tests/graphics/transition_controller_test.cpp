// The transition base owns both pictures from `start` on.
#include "graphics/transition_controller.h"

#include <gtest/gtest.h>

#include "graphics/document_fixture.h"

namespace graphics::test {
namespace {

// Runs a tiny two-step transition from its idle state through `start` to its end, checking the
// active flag, the two pictures and the step count on the way.
class TransitionControllerTest : public CDocumentTest {};

class CTwoFrames : public CTransitionController {
public:
    void step() override { ++frame; }
    void paint(wxDC&) override {}
    bool isFinished() const override { return frame >= 2; }
    int getFrameInterval() const override { return 40; }
    // Compares addresses, not pixels: after `start` the controller has to give back the very
    // bitmaps it was handed.
    bool holds(const wxBitmap* from, const wxBitmap* to) const {
        return getFromBitmap() == from && getToBitmap() == to;
    }
    int frame = 0;
};

TEST_F(TransitionControllerTest, StartTakesBothPicturesAndActivates) {
    peru::P<CTwoFrames> idle = peru::newObject<CTwoFrames>();
    EXPECT_FALSE(idle->isActive());
    EXPECT_TRUE(idle->holds(nullptr, nullptr));

    auto controller = peru::newObject<CTwoFrames>();
    auto* from = new wxBitmap(4, 4);
    auto* to = new wxBitmap(4, 4);
    controller->start(from, to);  // owned from here: the sanitizer run sees leaks or double frees
    EXPECT_TRUE(controller->isActive());
    EXPECT_TRUE(controller->holds(from, to));
    // `frame` goes from 0 to 1 to 2 and the loop stops there, so one step too many would show in
    // the count.
    while (!controller->isFinished())
        controller->step();
    EXPECT_EQ(controller->frame, 2);
}

}  // namespace
}  // namespace graphics::test
