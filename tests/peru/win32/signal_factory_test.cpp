// Manual-reset signals.
#include "peru/win32/signal_factory.h"

#include <thread>

#include <gtest/gtest.h>

#include "peru/mutex_factory.h"

namespace peru::win32 {
namespace {

// Tests one signal first within a single thread, where repeated waits must not use up the set
// state, and then across two threads.
TEST(CSignalFactoryTest, StaysSetUntilResetAndZeroOnlyTests) {
    P<ISignal> signal = createSignal();
    EXPECT_FALSE(signal->wait(0));
    signal->set();
    EXPECT_TRUE(signal->wait(0));
    EXPECT_TRUE(signal->wait(10));
    signal->reset();
    EXPECT_FALSE(signal->wait(10));
}

TEST(CSignalFactoryTest, WakesAWaitingThread) {
    P<ISignal> signal = createSignal();
    // The lambda holds its own reference to the signal. The short sleep gives the main thread time
    // to start waiting first.
    std::thread setter([signal] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        signal->set();
    });
    EXPECT_TRUE(signal->wait(10000));
    setter.join();
}

}  // namespace
}  // namespace peru::win32
