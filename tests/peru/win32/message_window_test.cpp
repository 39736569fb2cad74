// Message windows: listeners, the GLib-served main-thread queue, other
// threads' own queues, and the main-thread runner.
#include "peru/win32/message_window.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "peru/exception.h"
#include "peru/win32/main_thread_runner.h"
#include "peru/win32/os/message_queue.h"
#include "support/main_loop.h"

namespace peru::win32 {
namespace {

class CRecorder : public CObject, public CMessageWindow::IMessageListener {
public:
    explicit CRecorder(std::vector<int>* log, int tag) : m_log(log), m_tag(tag) {}
    void onMessage(uint32_t message, WPARAM wParam, LPARAM) override {
        if (message == WM_USER)
            m_log->push_back(m_tag * 1000 + static_cast<int>(wParam));
    }

private:
    std::vector<int>* m_log;
    int m_tag;
};

TEST(CMessageWindowTest, GLibLoopDeliversToEveryListenerNewestFirst) {
    std::vector<int> log;
    P<CMessageWindow> first = newObject<CMessageWindow>(nullptr);
    P<CMessageWindow> second = newObject<CMessageWindow>(nullptr);
    P<CRecorder> older = newObject<CRecorder>(&log, 1);
    P<CRecorder> newer = newObject<CRecorder>(&log, 2);
    first->addMessageListener(older.get());
    first->addMessageListener(newer.get());
    second->addMessageListener(older.get());
    EXPECT_TRUE(first->postMessage(WM_USER, 7, 0));
    EXPECT_TRUE(second->postMessage(WM_USER, 8, 0));
    EXPECT_TRUE(testing::runMainLoopUntil([&] { return log.size() == 3; }));
    EXPECT_EQ(log, (std::vector<int>{2007, 1007, 1008}));

    EXPECT_TRUE(first->removeMessageListener(newer.get()));
    EXPECT_FALSE(first->removeMessageListener(newer.get()));
    first->removeMessageListener(older.get());
    second->removeMessageListener(older.get());
}

TEST(CMessageWindowTest, MessagesQueuedForADestroyedWindowReachNobody) {
    std::vector<int> log;
    P<CRecorder> recorder = newObject<CRecorder>(&log, 1);
    P<CMessageWindow> window = newObject<CMessageWindow>(nullptr);
    window->addMessageListener(recorder.get());
    HWND handle = window->getHandle();
    window->postMessage(WM_USER, 1, 0);
    window = nullptr;
    EXPECT_FALSE(os::postMessage(handle, WM_USER, 2, 0));
    testing::drainMainLoop();
    EXPECT_TRUE(log.empty());
}

TEST(CMessageWindowTest, AnotherThreadPumpsItsOwnWindowWhileOthersPost) {
    std::vector<int> log;
    P<CMessageWindow> window;
    std::promise<void> made;
    std::thread owner([&] {
        window = newObject<CMessageWindow>(nullptr);
        made.set_value();
        P<CRecorder> recorder = newObject<CRecorder>(&log, 1);
        window->addMessageListener(recorder.get());
        while (log.size() < 3)
            window->pumpMessage();
        window->removeMessageListener(recorder.get());
    });
    made.get_future().wait();
    for (WPARAM i = 0; i < 3; ++i)
        window->postMessage(WM_USER, i, 0);
    owner.join();
    EXPECT_EQ(log, (std::vector<int>{1000, 1001, 1002}));
    // The main thread's GLib loop never sees another thread's messages.
    EXPECT_EQ(testing::drainMainLoop(), 0);
}

TEST(CMessageWindowTest, PumpingOneWindowWaitsForItsOwnMessagesAndLeavesOthersQueued) {
    std::vector<int> log;
    P<CRecorder> recorder = newObject<CRecorder>(&log, 1);
    P<CMessageWindow> other = newObject<CMessageWindow>(nullptr);
    P<CMessageWindow> window = newObject<CMessageWindow>(nullptr);
    window->addMessageListener(recorder.get());
    other->addMessageListener(recorder.get());
    other->postMessage(WM_USER, 5, 0);
    std::thread poster([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        window->postMessage(WM_USER, 6, 0);
    });
    window->pumpMessage();
    poster.join();
    EXPECT_EQ(log, (std::vector<int>{1006}));
    testing::drainMainLoop();
    EXPECT_EQ(log, (std::vector<int>{1006, 1005}));
    window->removeMessageListener(recorder.get());
    other->removeMessageListener(recorder.get());
}

TEST(CMainThreadRunnerTest, RefusesAnyThreadButTheMainThread) {
    std::string error;
    std::thread worker([&] {
        try {
            CMainThreadRunner runner;
        } catch (const CException& raised) {
            error = raised.what();
        }
    });
    worker.join();
    EXPECT_EQ(error,
              "CMainThreadRunner must be initialized from the main thread of the application");
    EXPECT_TRUE(getMainThreadRunner()->getWindow());
}

/// Posts itself a quit message and reads it back: what the destructor of a
/// global object does when it drops its queued timer ticks at exit.
struct SQueueUserAtExit {
    ~SQueueUserAtExit() {
        os::postQuitMessage(3);
        MSG message{};
        if (!os::peekMessage(message, nullptr, 0, 0, true) || message.message != WM_QUIT)
            _exit(2);
    }
};

TEST(CMessageQueueTest, GlobalObjectsStillHaveAQueueAfterTheThreadsOwnDataIsGone) {
    // At exit the main thread's thread-local data goes before global objects;
    // a queue used from their destructors must not be the destroyed one.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        MSG message{};
        os::peekMessage(message, nullptr, 0, 0, true);  // makes this thread's queue
        static SQueueUserAtExit user;
        std::exit(0);
    }
    int status = 0;
    for (int waited = 0; waited < 1000 && waitpid(child, &status, WNOHANG) == 0; ++waited)
        usleep(10000);
    if (waitpid(child, &status, WNOHANG) == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        FAIL() << "the child hung at exit";
    }
    ASSERT_TRUE(WIFEXITED(status)) << "the child died of signal " << WTERMSIG(status);
    EXPECT_EQ(0, WEXITSTATUS(status));
}

class CIgnoringProcedure : public os::IWindowProcedure {
public:
    LRESULT handleWindowMessage(const MSG&) override { return 0; }
};

std::atomic<int64_t> g_steppingClock{0};

TEST(CMessageQueueTest, AMainThreadWaitWakesForATimerThatFallsDueAsItGoesToSleep) {
    // Every reading of the clock moves it on by 60 ms: the 100 ms timer is
    // not due when the wait looks at the queue and is due once GLib asks how
    // long it may sleep, as on a busy machine. Nothing else would wake it.
    CIgnoringProcedure procedure;
    HWND window = os::createWindow(&procedure);
    testing::drainMainLoop();  // GLib's first look at the new queue
    g_steppingClock = 0;
    os::setClockForTesting([] { return g_steppingClock += 60; });
    os::setTimer(window, 1, 100);
    std::promise<void> woken;
    std::thread rescuer([&, done = woken.get_future()] {
        if (done.wait_for(std::chrono::seconds(3)) == std::future_status::timeout)
            os::postMessage(window, WM_USER, 0, 0);
    });
    MSG message{};
    os::getMessage(message, nullptr);
    woken.set_value();
    rescuer.join();
    os::setClockForTesting(nullptr);
    EXPECT_EQ(static_cast<uint32_t>(WM_TIMER), message.message) << "slept past the timer";
    os::destroyWindow(window);
}

}  // namespace
}  // namespace peru::win32
