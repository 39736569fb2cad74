// Threads: running a target, join limits, escaping errors, priorities, sleeping.
#include "peru/win32/thread_manager.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <string>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include "peru/exception.h"
#include "peru/mutex_factory.h"
#include "peru/thread_local_storage_manager.h"
#include "peru/thread_manager.h"
#include "support/counted_object.h"

namespace thread_manager_test {
namespace {

using peru::P;
using peru::testing::CCountedObject;

/// A thread body that notes where it ran, then waits for `release` when
/// asked to, then does what the test asks of it.
class CProbe : public CCountedObject {
public:
    CProbe() : release(peru::createSignal()) {}

    void observe() {
        ++runs;
        threadId = peru::getThreadManager()->getCurrentThreadId();
        onMainThread = peru::getThreadManager()->isMainThread();
    }
    void waitForRelease() {
        observe();
        release->wait(-1);
        errno = 0;
        nice = getpriority(PRIO_PROCESS, 0);
    }
    void storeLocalValue() {
        peru::getThreadLocalStorageManager()->setValue(slot, 42);
        recordsWhileRunning = peru::getThreadLocalStorageManager()->getRecordCountForTesting();
    }
    void raiseError() { throw peru::CError("the body gave up"); }
    void raiseForeign() { throw std::runtime_error("foreign failure"); }
    void joinItself() {
        release->wait(-1);
        try {
            self->join(0);
        } catch (const peru::CError& error) {
            joinError = error.what();
        }
        self = nullptr;  // no cycle between the thread and its body
    }

    P<peru::ISignal> release;
    P<peru::IThread> self;
    std::atomic<int> runs{0};
    std::atomic<uint64_t> threadId{0};
    std::atomic<bool> onMainThread{true};
    std::atomic<int> nice{-100};
    std::string joinError;
    int32_t slot = 0;
    std::atomic<int32_t> recordsWhileRunning{0};
};

/// A thread may release its target just after `join` has returned, so each
/// test waits until its objects are gone.
class CThreadManagerTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(waitUntilAlive(m_before)); }

    P<CProbe> makeProbe() { return peru::newObject<CProbe>(); }

    /// Waits up to 5 s until `count` objects are alive; true when they are.
    static bool waitUntilAlive(int count) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (CCountedObject::alive() != count && std::chrono::steady_clock::now() < deadline)
            peru::getThreadManager()->sleep(1);
        return CCountedObject::alive() == count;
    }

    const int m_before = CCountedObject::alive();
};

TEST_F(CThreadManagerTest, RunsTheTargetOnceOnAnotherThread) {
    P<CProbe> probe = makeProbe();
    P<peru::IThread> thread = peru::createThread(peru::bindMethod(probe, &CProbe::observe));
    thread->join(0);
    thread->join(0);  // a finished thread answers at once

    const P<peru::IThreadManager>& threads = peru::getThreadManager();
    EXPECT_EQ(probe->runs, 1);
    EXPECT_NE(probe->threadId, threads->getCurrentThreadId());
    EXPECT_FALSE(probe->onMainThread);
    EXPECT_TRUE(threads->isMainThread());
    EXPECT_EQ(threads->getCurrentThreadId() >> 32, 0u);
    EXPECT_EQ(threads->getCurrentThreadId(), threads->getCurrentThreadId());
}

TEST_F(CThreadManagerTest, ThreadKeepsItsOwnedObjectAndItselfAlive) {
    P<CProbe> probe = makeProbe();
    P<peru::ISignal> release = probe->release;
    P<peru::IThread> thread = peru::createThread(peru::bindMethod(probe, &CProbe::waitForRelease));
    probe = nullptr;
    thread = nullptr;
    EXPECT_EQ(CCountedObject::alive(), m_before + 1);

    release->set();
    EXPECT_TRUE(waitUntilAlive(m_before));
}

TEST_F(CThreadManagerTest, JoinWithALimitRaisesWhileTheThreadRuns) {
    P<CProbe> probe = makeProbe();
    P<peru::IThread> thread = peru::createThread(peru::bindMethod(probe, &CProbe::waitForRelease));

    auto start = std::chrono::steady_clock::now();
    try {
        thread->join(30);
        FAIL() << "join returned while the thread waits";
    } catch (const peru::CError& error) {
        EXPECT_STREQ(error.what(), "timeout for thread join reached");
    }
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));

    probe->release->set();
    thread->join(0);
    EXPECT_EQ(probe->runs, 1);
}

TEST_F(CThreadManagerTest, EscapingErrorsAreReportedAndEndOnlyTheirThread) {
    using CBody = void (CProbe::*)();
    const CBody bodies[] = {&CProbe::raiseError, &CProbe::raiseForeign};
    const char* texts[] = {"the body gave up", "foreign failure"};
    for (size_t i = 0; i < std::size(bodies); ++i) {
        P<CProbe> probe = makeProbe();
        ::testing::internal::CaptureStderr();
        P<peru::IThread> thread = peru::createThread(peru::bindMethod(probe, bodies[i]));
        thread->join(0);
        std::string report = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(report.find(texts[i]), std::string::npos) << report;
    }
}

TEST_F(CThreadManagerTest, EndedThreadHasDroppedItsLocalValuesWhenJoinReturns) {
    const P<peru::CThreadLocalStorageManager>& storage = peru::getThreadLocalStorageManager();
    P<CProbe> probe = makeProbe();
    probe->slot = storage->allocateSlot();
    int32_t before = storage->getRecordCountForTesting();
    P<peru::IThread> thread = peru::createThread(peru::bindMethod(probe, &CProbe::storeLocalValue));
    thread->join(0);
    EXPECT_EQ(before + 1, probe->recordsWhileRunning);
    EXPECT_EQ(before, storage->getRecordCountForTesting());
    storage->freeSlot(probe->slot);
}

TEST_F(CThreadManagerTest, ThreadCannotJoinItself) {
    P<CProbe> probe = makeProbe();
    P<peru::IThread> thread = peru::createThread(peru::bindMethod(probe, &CProbe::joinItself));
    probe->self = thread;
    probe->release->set();
    thread->join(0);
    EXPECT_EQ(probe->joinError, "thread cannot join itself");
}

TEST_F(CThreadManagerTest, PriorityLevelsReachTheThread) {
    // Values outside 0 to 6 mean normal; level 0 is idle (nice 19).
    P<CProbe> probe = makeProbe();
    P<peru::IThread> thread = peru::createThread(peru::bindMethod(probe, &CProbe::waitForRelease));
    thread->setPriority(9);
    thread->setPriority(-1);
    thread->setPriority(0);
    probe->release->set();
    thread->join(0);
    EXPECT_EQ(probe->nice, 19);
    thread->setPriority(6);  // the thread has ended: nothing happens
}

TEST_F(CThreadManagerTest, SleepAndYieldGiveUpTheProcessor) {
    const P<peru::IThreadManager>& threads = peru::getThreadManager();
    auto start = std::chrono::steady_clock::now();
    threads->sleep(20);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
    start = std::chrono::steady_clock::now();
    threads->yield(true);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1));
    threads->yield(false);
}

}  // namespace
}  // namespace thread_manager_test
