// Window timers: ticks on the GLib loop, coalescing after a blocked thread,
// restarts from the timer's own listener, interval checks.
#include "peru/win32/window_timer.h"

#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "peru/object_error.h"
#include "support/main_loop.h"

namespace peru::win32 {
namespace window_timer_test {
namespace {

using namespace std::chrono_literals;

// Counts the calls a window timer makes to its listeners while the tests block, run or drain the
// main loop. A listener is added before the timer starts, the loop then delivers the ticks, and
// the count is read between loop runs. One listener can restart the timer from inside its
// callback, the other throws after counting, so the timer has to cope with both while it is
// delivering a tick.
class CTickCounter : public CObject, public CWindowTimer::ITimerListener {
public:
    void onTimer(CWindowTimer* timer) override {
        ++ticks;
        // Zero only counts. A positive value stops, changes and restarts the timer inside its own
        // tick, and does so again on each later tick.
        if (restartWith > 0) {
            timer->stop();
            timer->setInterval(restartWith);
            timer->start();
        }
    }
    int ticks = 0;
    int32_t restartWith = 0;
};

TEST(CWindowTimerTest, ABlockedThreadGetsOneTickNotABurst) {
    P<CWindowTimer> timer = newObject<CWindowTimer>(nullptr, 20);
    P<CTickCounter> counter = newObject<CTickCounter>();
    timer->addTimerListener(counter.get());
    timer->start();
    std::this_thread::sleep_for(1s);  // 50 intervals pass
    testing::drainMainLoop();
    // A burst would deliver dozens; a busy machine may let an interval or
    // two more pass while the loop drains.
    EXPECT_GE(counter->ticks, 1);
    EXPECT_LT(counter->ticks, 5);
    // The interval starts again from the coalesced tick.
    EXPECT_TRUE(testing::runMainLoopUntil([&] { return counter->ticks >= 3; }));
    timer->removeTimerListener(counter.get());
}

TEST(CWindowTimerTest, StopDropsTicksAndRestartFromTheListenerKeepsTicking) {
    P<CWindowTimer> timer = newObject<CWindowTimer>(nullptr, 10);
    P<CTickCounter> counter = newObject<CTickCounter>();
    // The timer starts at 10 ms and the first tick moves it to 15, which getInterval() has to
    // return below.
    counter->restartWith = 15;
    timer->addTimerListener(counter.get());
    timer->start();
    // Four ticks take three restarts from inside onTimer; a restart that lost the timer would
    // leave the count at 1.
    EXPECT_TRUE(testing::runMainLoopUntil([&] { return counter->ticks >= 4; }));
    EXPECT_TRUE(timer->isRunning());
    EXPECT_EQ(timer->getInterval(), 15);

    timer->stop();
    int stoppedAt = counter->ticks;
    // Four intervals of 15 ms, long enough for a tick that outlived stop() to show up.
    testing::runMainLoopFor(60ms);
    EXPECT_EQ(counter->ticks, stoppedAt);
    EXPECT_FALSE(timer->isRunning());
    timer->removeTimerListener(counter.get());
}

class CThrowingListener : public CObject, public CWindowTimer::ITimerListener {
public:
    void onTimer(CWindowTimer*) override {
        // Counted before the throw, so that the failing calls are visible to the test.
        ++ticks;
        throw std::runtime_error("listener failed");
    }
    int ticks = 0;
};

TEST(CWindowTimerTest, AnErrorInAListenerIsReportedAndTheLoopGoesOn) {
    P<CWindowTimer> timer = newObject<CWindowTimer>(nullptr, 10);
    P<CThrowingListener> listener = newObject<CThrowingListener>();
    timer->addTimerListener(listener.get());
    timer->start();
    ::testing::internal::CaptureStderr();
    // The second tick proves that the exception of the first ended neither the loop nor the timer.
    EXPECT_TRUE(testing::runMainLoopUntil([&] { return listener->ticks >= 2; }));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("listener failed"), std::string::npos);
    timer->removeTimerListener(listener.get());
}

TEST(CWindowTimerTest, NegativeIntervalsAreRefusedAndLeaveTheTimerAlone) {
    P<CWindowTimer> timer = newObject<CWindowTimer>(nullptr, 40);
    // The refused value must not be stored, so 40 is still there afterwards; 0 is the lowest
    // interval accepted.
    EXPECT_THROW(timer->setInterval(-1), CInvalidArgError);
    EXPECT_EQ(timer->getInterval(), 40);
    timer->setInterval(0);
    EXPECT_EQ(timer->getInterval(), 0);
    EXPECT_THROW(newObject<CWindowTimer>(nullptr, -5), CInvalidArgError);
    try {
        timer->setInterval(-1);
    } catch (const CInvalidArgError& error) {
        EXPECT_NE(std::string(error.what()).find("window timer intervals have to be >=0"),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace window_timer_test
}  // namespace peru::win32
