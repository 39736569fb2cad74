// The timer manager: due order, single-shot and repeating timers, restarts
// from a callback, and the GLib loop driving it.
#include "peru/win32/timer_manager.h"

#include <string>

#include <gtest/gtest.h>

#include "support/main_loop.h"

namespace peru::win32 {
namespace {

int64_t g_now = 1000;
int64_t fakeClock() { return g_now; }

struct SFiring {
    std::string* log;
    char name;
    bool restartOnce = false;
};

void record(void* argument, IBase* source) {
    auto* firing = static_cast<SFiring*>(argument);
    firing->log->push_back(firing->name);
    if (firing->restartOnce) {
        firing->restartOnce = false;
        dynamic_cast<ITimer*>(source)->startOnce();
    }
}

P<ITimer> makeTimer(CTimerManager* manager, SFiring* firing, int32_t interval) {
    P<ITimer> timer = manager->createTimer();
    timer->setInterval(interval);
    auto* node = new SCallbackNode;
    node->function = &record;
    node->argument = firing;
    *timer->getCallbackList() = node;
    return timer;
}

TEST(CTimerManagerTest, FiresInDueOrderWithTiesInStartOrder) {
    g_now = 1000;
    std::string log;
    SFiring a{&log, 'a'}, b{&log, 'b'}, c{&log, 'c'};
    P<CTimerManager> manager = newObject<CTimerManager>(&fakeClock);
    P<ITimer> ta = makeTimer(manager.get(), &a, 50);
    P<ITimer> tb = makeTimer(manager.get(), &b, 50);
    P<ITimer> tc = makeTimer(manager.get(), &c, 20);
    ta->startRepeating();
    tb->startOnce();
    tc->startOnce();
    EXPECT_EQ(manager->getArmedDelayForTesting(), 20);
    g_now += 20;
    manager->processDue();
    EXPECT_EQ(log, "c");
    EXPECT_FALSE(tc->isRunning());
    g_now += 27;  // within 5 ms of a and b
    manager->processDue();
    EXPECT_EQ(log, "cab");
    EXPECT_TRUE(ta->isRunning());
    EXPECT_FALSE(tb->isRunning());
    EXPECT_EQ(manager->getArmedDelayForTesting(), 53);  // a again at 1100
    // A head due in 3 ms: the window timer never asks for less than 10.
    tc->setInterval(3);
    tc->startOnce();
    EXPECT_EQ(manager->getArmedDelayForTesting(), 10);
    tc->stop();
    ta->stop();
    ta->stop();
    EXPECT_FALSE(ta->isRunning());
}

TEST(CTimerManagerTest, StartOnceAndSetIntervalOnRunningTimers) {
    g_now = 1000;
    std::string log;
    SFiring a{&log, 'a'}, b{&log, 'b'};
    P<CTimerManager> manager = newObject<CTimerManager>(&fakeClock);
    P<ITimer> ta = makeTimer(manager.get(), &a, 100);
    P<ITimer> tb = makeTimer(manager.get(), &b, 100);
    ta->startRepeating();
    tb->startRepeating();
    g_now += 60;
    ta->startOnce();       // keeps its due time (1100), fires once more
    tb->setInterval(100);  // moves to 1160
    g_now = 1100;
    manager->processDue();
    EXPECT_EQ(log, "a");
    EXPECT_FALSE(ta->isRunning());
    g_now = 1160;
    manager->processDue();
    EXPECT_EQ(log, "ab");
    // Fallen behind by a second: one firing, not ten.
    g_now += 1000;
    manager->processDue();
    EXPECT_EQ(log, "abb");
    tb->stop();
}

TEST(CTimerManagerTest, GLibLoopFiresASingleShotRestartedFromItsCallback) {
    std::string log;
    SFiring a{&log, 'a', true};
    P<CTimerManager> manager = newObject<CTimerManager>();
    P<ITimer> timer = makeTimer(manager.get(), &a, 15);
    timer->startOnce();
    EXPECT_TRUE(testing::runMainLoopUntil([&] { return log.size() == 2; }));
    testing::runMainLoopFor(std::chrono::milliseconds(60));
    EXPECT_EQ(log, "aa");
    EXPECT_FALSE(timer->isRunning());
}

}  // namespace
}  // namespace peru::win32
