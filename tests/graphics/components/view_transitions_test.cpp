// Transitions of the canvas: prepared around a change, and from one
// document to the next, stepped directly and once by the timer.
#include <chrono>

#include "graphics/components/fade_transition_controller.h"
#include "graphics/components/view_fixture.h"
#include "support/main_loop.h"

namespace graphics::components::test {
namespace {

// Runs the two ways a canvas changes its picture through a fade. In one, prepareTransition and
// startTransition enclose a setDocument call; in the other, setNextDocument holds the new document
// back until a paint starts the fade and the timer steps end it. Most steps are made by calling
// onTransitionTimer directly, which keeps the count exact.
class ViewTransitionsTest : public CViewTest {};

peru::P<CFastFadeTransitionController> fastFade() {
    return peru::newObject<CFastFadeTransitionController>(0, 255);
}

TEST_F(ViewTransitionsTest, StartWithoutPrepareDoesNothing) {
    CView* view = makeView(100, 60);
    view->setDocument(documentOf(SRect(0, 0, 100, 50)));
    view->startTransition();
    EXPECT_FALSE(view->getTransitionController());
}

TEST_F(ViewTransitionsTest, PreparedTransitionStartsAndStops) {
    CView* view = makeView(100, 60);
    view->setDocument(documentOf(SRect(0, 0, 100, 50), {rectangleAt(SRect(0, 0, 50, 50), *wxRED)}));
    auto fade = fastFade();
    // Preparing only hands over the controller. The document changes between this call and
    // startTransition, which makes the fade active.
    view->prepareTransition(fade);
    EXPECT_FALSE(fade->isActive());
    view->setDocument(documentOf(SRect(0, 0, 100, 50), {rectangleAt(SRect(50, 0, 50, 50), *wxBLUE)}));
    view->startTransition();
    EXPECT_TRUE(fade->isActive());
    EXPECT_EQ(fade->getProgress(), 10);  // stepped once at the start
    EXPECT_EQ(view->getTransitionController().get(), fade.get());
    view->stopTransition();
    EXPECT_FALSE(view->getTransitionController());
}

TEST_F(ViewTransitionsTest, NextDocumentReplacesTheCurrentOneWhenTheFadeEnds) {
    CView* view = makeView(100, 60);
    auto first = documentOf(SRect(0, 0, 100, 50));
    auto second = documentOf(SRect(0, 0, 100, 50), {rectangleAt(SRect(0, 0, 100, 50), *wxRED)});
    auto fade = fastFade();
    // The unused fade stays inactive, so the same object can serve the real transition below.
    view->setNextDocument(first, fade);  // nothing shown yet: a plain change
    EXPECT_EQ(view->getDocument().get(), first.get());
    EXPECT_FALSE(fade->isActive());

    view->setNextDocument(second, fade);
    EXPECT_EQ(view->getDocument().get(), first.get());
    paintedImage(*view);  // the paint begins the transition
    EXPECT_TRUE(fade->isActive());
    // Nine ticks after the paint the fade is finished, in line with progress of 10 per step and
    // one step at the start. The old document is still current then; the swap takes one further
    // tick, which also drops the controller.
    for (int tick = 0; tick < 9; ++tick)
        view->onTransitionTimer();
    EXPECT_TRUE(fade->isFinished());
    EXPECT_EQ(view->getDocument().get(), first.get());
    view->onTransitionTimer();
    EXPECT_EQ(view->getDocument().get(), second.get());
    EXPECT_FALSE(view->getTransitionController());
}

TEST_F(ViewTransitionsTest, TimerDrivesTheTransitionToItsEnd) {
    m_frame->SetClientSize(100, 60);
    CView* view = makeView(100, 60);
    m_frame->Show();
    view->setDocument(documentOf(SRect(0, 0, 100, 50)));
    auto second = documentOf(SRect(0, 0, 100, 50));
    view->setNextDocument(second, fastFade());
    // Update paints the shown window at once, and that paint starts the transition. From there the
    // main loop must deliver the timer events, with ten seconds as the limit.
    view->Update();
    EXPECT_TRUE(peru::testing::runMainLoopUntil(
        [&] { return view->getDocument().get() == second.get(); }, std::chrono::seconds(10)));
}

TEST_F(ViewTransitionsTest, NextDocumentWithoutControllerSwapsAtOnce) {
    CView* view = makeView(100, 60);
    view->setDocument(documentOf(SRect(0, 0, 100, 50)));
    // Both documents look alike, so the test compares pointers. No paint or tick is needed here.
    auto second = documentOf(SRect(0, 0, 100, 50));
    view->setNextDocument(second, nullptr);
    EXPECT_EQ(view->getDocument().get(), second.get());
}

}  // namespace
}  // namespace graphics::components::test
