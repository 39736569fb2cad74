// The scroller: its step rule, and the thread moving toward targets set from
// another thread (this test also runs under ThreadSanitizer).
#include "med/row_list_box/smooth_scrolling.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace med {
namespace {

TEST(CSmoothScrollingTest, StepsEaseInQuadraticallyAndStopWithinHalfAPixel) {
    EXPECT_DOUBLE_EQ(smoothScrollStep(0, 640, false), 101);  // (640 / 64)² + 1
    EXPECT_DOUBLE_EQ(smoothScrollStep(101, 640, false), 101 + (539.0 / 64) * (539.0 / 64) + 1);
    EXPECT_DOUBLE_EQ(smoothScrollStep(640, 0, false), 539);
    EXPECT_DOUBLE_EQ(smoothScrollStep(0, 10, false), 10 / 64.0 * 10 / 64.0 + 1);
    EXPECT_DOUBLE_EQ(smoothScrollStep(0.6, 0, false), 0);  // the whole rest
    EXPECT_DOUBLE_EQ(smoothScrollStep(99.6, 100, false), 99.6);
    EXPECT_DOUBLE_EQ(smoothScrollStep(-0.4, 0, false), -0.4);
    // Fast mode moves one pixel at a time.
    EXPECT_DOUBLE_EQ(smoothScrollStep(0, 640, true), 1);
    EXPECT_DOUBLE_EQ(smoothScrollStep(10, 0, true), 9);
    EXPECT_DOUBLE_EQ(smoothScrollStep(0.2, 1, true), 1);
}

bool waitFor(const std::function<bool()>& condition) {
    for (int i = 0; i < 400 && !condition(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return condition();
}

TEST(CSmoothScrollingTest, ReachesTargetsSetFromAnotherThreadAndStopsPromptly) {
    std::atomic<int> moves{0};
    {
        CSmoothScrolling scroller([&moves] { ++moves; });
        scroller.setExtent(2000);
        std::thread writer([&scroller] {
            scroller.setTarget(640);
            scroller.setFast(false);
        });
        writer.join();
        ASSERT_TRUE(waitFor([&] { return scroller.getCurrent() == 640; }));
        // The last step's call follows its move.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const int movesToTarget = moves.load();
        int steps = 0;
        for (double current = 0; current != 640; current = smoothScrollStep(current, 640, false))
            ++steps;
        EXPECT_EQ(movesToTarget, steps);  // one call per step

        scroller.setFast(true);
        scroller.setTarget(610);
        ASSERT_TRUE(waitFor([&] { return scroller.getCurrent() == 610; }));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(moves.load() - movesToTarget, 30);  // one pixel a step

        scroller.jumpTo(5);
        EXPECT_EQ(scroller.getCurrent(), 5);
        EXPECT_EQ(scroller.getTarget(), 5);
        scroller.setTarget(3000);  // still moving when destroyed
    }
    // An idle scroller waits for work; going away wakes it (a hang here is
    // the test's timeout). How fast that is belongs to no wall-clock check:
    // a busy machine alone takes longer than the idle wait.
    {
        CSmoothScrolling idle([] {});
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

}  // namespace
}  // namespace med
