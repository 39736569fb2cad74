// The system object: work timer and its interval rule, periodic workers,
// actions from several threads, message hooks, quitting and sub-systems.
#include "peru/win32/system.h"

#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "peru/no_such_object_error.h"
#include "peru/system.h"
#include "peru/uri.h"
#include "peru/win32/os/message_queue.h"
#include "peru/win32/utf8_text.h"
#include "support/main_loop.h"

namespace peru::win32 {
namespace system_test {
namespace {

using namespace std::chrono_literals;

class CWorker : public CObject, public virtual IWorker {
public:
    explicit CWorker(int32_t interval) : m_interval(interval) {}
    void doWork() override {
        ++runs;
        if (throwing)
            throw std::runtime_error("worker failed");
    }
    int64_t getLastWorkTime() override { return 0; }
    int32_t getWorkInterval() override { return m_interval; }
    void addManager(IWorkerManager*) override {}
    void removeManager(IWorkerManager*) override {}

    std::atomic<int> runs{0};
    bool throwing = false;

private:
    int32_t m_interval;
};

class CLambdaAction : public CObject, public virtual IAction {
public:
    explicit CLambdaAction(std::function<void()> body) : m_body(std::move(body)) {}
    void run() override { m_body(); }

private:
    std::function<void()> m_body;
};

P<IAction> action(std::function<void()> body) { return newObject<CLambdaAction>(std::move(body)); }

TEST(CSystemTest, WorkTimerIntervalFollowsTheWorkersOnlyWhenToldOfAChange) {
    struct SCase {
        std::vector<int32_t> intervals;
        int32_t tick;
        int32_t timerInterval;
    };
    const SCase cases[] = {
        {{}, 0, 100}, {{5}, 5, 20}, {{50}, 50, 50}, {{30, 45}, 15, 20}, {{0, 7, 3}, 1, 20},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        P<CSystem> system = newObject<CSystem>();
        std::vector<P<CWorker>> workers;
        for (int32_t interval : cases[i].intervals) {
            workers.push_back(newObject<CWorker>(interval));
            system->addWorker(workers.back().get());
        }
        EXPECT_EQ(system->getWorkInterval(), cases[i].tick) << "case " << i;
        EXPECT_EQ(system->getWorkTimerForTesting()->getInterval(), 100) << "case " << i;
        system->workerIntervalChanged(nullptr);
        EXPECT_EQ(system->getWorkTimerForTesting()->getInterval(), cases[i].timerInterval)
            << "case " << i;
        for (const P<CWorker>& worker : workers)
            system->removeWorker(worker.get());
    }
}

TEST(CSystemTest, GLibLoopRunsPeriodicWorkersAtTheirInterval) {
    P<CSystem> system = newObject<CSystem>();
    P<CWorker> worker = newObject<CWorker>(40);
    system->addWorker(worker.get());
    system->workerIntervalChanged(worker.get());
    testing::runMainLoopFor(1000ms);
    // 25 ticks of 40 ms; a loaded machine may lose some, never gain.
    EXPECT_GE(worker->runs.load(), 8);
    EXPECT_LE(worker->runs.load(), 26);
    EXPECT_GT(system->getLastWorkTime(), 0);
    system->removeWorker(worker.get());
}

TEST(CSystemTest, ActionsFromFourThreadsRunInOrderOnTheLoopThread) {
    P<CSystem> system = newObject<CSystem>();
    constexpr int kThreads = 4;
    constexpr int kPerThread = 250;
    std::vector<std::vector<int>> seen(kThreads);
    std::atomic<int> done{0};
    std::atomic<int> foreign{0};
    pthread_t loopThread = pthread_self();
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t)
        posters.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i)
                system->postAction(action([&, t, i] {
                                       if (!pthread_equal(pthread_self(), loopThread))
                                           ++foreign;
                                       seen[t].push_back(i);
                                       ++done;
                                   }).get());
        });
    for (std::thread& poster : posters)
        poster.join();
    EXPECT_TRUE(testing::runMainLoopUntil([&] { return done == kThreads * kPerThread; }));
    EXPECT_EQ(foreign.load(), 0);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(kPerThread));
        for (int i = 0; i < kPerThread; ++i)
            ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
}

void countCallback(void* argument, IBase*) { ++*static_cast<int*>(argument); }

TEST(CSystemTest, DoWorkRunsChainedActionsAndCallsCallbacksOnlyAfterWork) {
    P<CSystem> system = newObject<CSystem>();
    system->setWorkTimerEnabled(false);
    int callbacks = 0;
    SCallbackNode* node = new SCallbackNode;
    node->function = &countCallback;
    node->argument = &callbacks;
    *system->getCallbackList() = node;

    system->doWork();
    EXPECT_EQ(callbacks, 0);

    std::vector<int> order;
    system->postAction(action([&] {
                           order.push_back(1);
                           system->postAction(action([&] { order.push_back(3); }).get());
                       }).get());
    system->postAction(action([&] { order.push_back(2); }).get());
    system->doWork();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(callbacks, 1);
}

TEST(CSystemTest, AThrowingWorkerLeavesDoWorkWithoutHoldingTheLock) {
    P<CSystem> system = newObject<CSystem>();
    system->setWorkTimerEnabled(false);
    P<CWorker> worker = newObject<CWorker>(0);
    worker->throwing = true;
    system->addWorker(worker.get());
    EXPECT_THROW(system->doWork(), std::runtime_error);
    auto other = std::async(std::launch::async, [&] {
        system->postAction(action([] {}).get());
        return system->isQuitting();
    });
    ASSERT_EQ(other.wait_for(2s), std::future_status::ready);
    system->removeWorker(worker.get());
}

class CHandler : public CObject, public virtual IWin32SystemMessageHandler {
public:
    explicit CHandler(bool consumes) : m_consumes(consumes) {}
    bool handleMessage(MSG* message) override {
        if (message->message == WM_USER + 1 || message->message == WM_QUIT)
            seen.push_back(message->message);
        return m_consumes && message->message == WM_USER + 1;
    }
    std::vector<uint32_t> seen;

private:
    bool m_consumes;
};

class CListener : public CObject, public CMessageWindow::IMessageListener {
public:
    void onMessage(uint32_t message, WPARAM, LPARAM) override {
        if (message == WM_USER + 1)
            ++reached;
    }
    int reached = 0;
};

TEST(CSystemTest, ConsumingHookHidesMessagesAndQuitIsStillOffered) {
    P<CSystem> system = newObject<CSystem>();
    system->setWorkTimerEnabled(false);
    P<CHandler> older = newObject<CHandler>(false);
    P<CHandler> newer = newObject<CHandler>(true);
    system->addMessageHandler(older.get());
    system->addMessageHandler(newer.get());
    P<CMessageWindow> window = newObject<CMessageWindow>(nullptr);
    P<CListener> listener = newObject<CListener>();
    window->addMessageListener(listener.get());

    window->postMessage(WM_USER + 1, 0, 0);
    os::postQuitMessage(0);
    system->doWork();
    EXPECT_EQ(listener->reached, 0);
    EXPECT_EQ(newer->seen, (std::vector<uint32_t>{WM_USER + 1, WM_QUIT}));
    EXPECT_EQ(older->seen, (std::vector<uint32_t>{WM_QUIT}));
    EXPECT_TRUE(getSystem()->isQuitting());

    EXPECT_TRUE(system->removeMessageHandler(newer.get()));
    window->postMessage(WM_USER + 1, 0, 0);
    system->doWork();
    EXPECT_EQ(listener->reached, 1);
    system->removeMessageHandler(older.get());
    window->removeMessageListener(listener.get());
}

TEST(CSystemTest, QuitFromAnotherThreadEndsTheWorkLoop) {
    P<CSystem> system = newObject<CSystem>();
    EXPECT_FALSE(system->isQuitting());
    std::thread quitter([&] {
        std::this_thread::sleep_for(50ms);
        system->setExitCode(3);
        system->quit();
    });
    system->runWorkLoop();
    quitter.join();
    EXPECT_TRUE(system->isQuitting());
    EXPECT_EQ(system->getExitCode(), 3);
}

TEST(CSystemTest, SubSystemsAreFoundByTypeAndMissingOnesRaise) {
    P<CSystem> system = newObject<CSystem>();
    P<CObject> object = newObject<CObject>();
    system->addSubSystem("volumes", object.get());
    system->addSubSystem("devices", object.get());
    EXPECT_EQ(system->getSubSystem("volumes").get(), static_cast<IBase*>(object.get()));
    EXPECT_EQ(system->findSubSystem("devices").get(), static_cast<IBase*>(object.get()));
    EXPECT_EQ(system->getSubSystems("devices")->getCount(), 1);
    EXPECT_TRUE(system->removeSubSystem(String(SNull()), object.get()));
    EXPECT_FALSE(system->findSubSystem("volumes"));
    EXPECT_FALSE(system->findSubSystem("devices"));
    EXPECT_FALSE(system->removeSubSystem("volumes", object.get()));
    try {
        system->getSubSystem("scanner");
        FAIL();
    } catch (const CNoSuchObjectError& error) {
        EXPECT_STREQ(error.what(), "No sub system of type scanner was found.");
        EXPECT_EQ(error.getType(), String("Error"));
    }
}

TEST(CSystemTest, KnowsTheProgramAndTheLineSeparator) {
    P<CSystem> system = newObject<CSystem>();
    EXPECT_EQ(system->getLineSeparator(), String("\r\n"));
    P<IURI> program = system->getExecutableURI();
    ASSERT_TRUE(program);
    EXPECT_TRUE(program->getPath()->endsWith(u"/peru_win32_tests"));
    String path = system->uriToPath(program.get(), false);
    EXPECT_TRUE(path->endsWith(u"/peru_win32_tests"));
    EXPECT_TRUE(system->pathToURI(path)->isScheme("file"));
    P<IFileTimes> times = system->getFileTimes(program.get());
    EXPECT_GT(times->getLastWriteTime(), 0);
    P<IFileTimes> missing = system->getFileTimes(makeURI("file:///no/such/file").get());
    EXPECT_EQ(missing->getLastWriteTime(), 0);
}

std::string utf8(const String& text) {
    String terminated = text.toUTF8();
    return static_cast<const char*>(terminated->getData());
}

TEST(CSystemTest, TemporaryFilesArePrivateAndDeletedOnRequest) {
    P<CSystem> system = newObject<CSystem>();
    P<IURI> folder = system->getTempFolder();
    ASSERT_TRUE(folder->isFolder());
    P<IURI> first = system->createTempFile("lv", ".tmp");
    P<IURI> second = system->createTempFile("lv", ".tmp");
    std::string path = utf8(system->uriToPath(first.get(), false));
    struct stat status;
    ASSERT_EQ(lstat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(utf8(first->getPath()).rfind(utf8(folder->getPath()), 0), 0u);
    EXPECT_NE(utf8(first->getPath()), utf8(second->getPath()));
    system->deleteTempFiles();
    EXPECT_NE(lstat(path.c_str(), &status), 0);
}

TEST(CSystemTest, ReportsTheMachine) {
    P<CSystem> system = newObject<CSystem>();
    EXPECT_EQ(static_cast<uint32_t>(getpid()), system->getProcessId());
    EXPECT_NE(std::string::npos, toUTF8Bytes(system->getOSDescription()).find("(kernel "));
    EXPECT_EQ(sysconf(_SC_NPROCESSORS_ONLN), system->getProcessorCount());

    SMemoryStatus memory;
    system->getMemoryStatus(memory);
    EXPECT_GT(memory.totalPhysical, 0u);
    EXPECT_LE(memory.availablePhysical, memory.totalPhysical);
    EXPECT_LE(memory.availableVirtual, memory.totalVirtual);

    P<IProcessorInformation> processor = system->createProcessorInformation();
    EXPECT_EQ(system->getProcessorCount(), processor->getLogicalProcessorCount());
    EXPECT_NE(processor, system->createProcessorInformation());  // read anew each time
}

}  // namespace
}  // namespace system_test
}  // namespace peru::win32
