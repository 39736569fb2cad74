// The worker manager base: the common tick, call order and stacked managers.
#include "peru/worker_manager.h"

#include <vector>

#include <gtest/gtest.h>

namespace peru {
namespace worker_manager_test {
namespace {

// Checks how a worker manager turns the intervals of its workers into one tick, in which order it
// runs them, and what happens when workers or managers leave. Test workers append their interval
// to a log, which shows who ran and when. A manager can itself be nested as a worker and passes
// changes of its tick outwards. The workers only borrow the log, so it is declared before them and
// outlives them.
class CWorker : public CObject, public virtual IWorker {
public:
    CWorker(int32_t interval, std::vector<int32_t>* log) : interval(interval), m_log(log) {}
    void doWork() override { m_log->push_back(interval); }
    int64_t getLastWorkTime() override { return 0; }
    int32_t getWorkInterval() override { return interval; }
    void addManager(IWorkerManager* manager) override { managers.push_back(manager); }
    // Drops the newest entry whichever manager is passed, which is right only while a worker has
    // one manager at a time.
    void removeManager(IWorkerManager*) override { managers.pop_back(); }

    int32_t interval;
    std::vector<IWorkerManager*> managers;

private:
    std::vector<int32_t>* m_log;
};

TEST(CWorkerManagerTest, TickIsTheGcdOfNonZeroIntervals) {
    struct SCase {
        std::vector<int32_t> intervals;
        int32_t tick;
    };
    // Zeros are left out, so 6, 9 and 0 give 3. 4 and 6 share 2, but 9 brings the tick down to 1.
    // Without any interval above zero the tick is 0.
    const SCase cases[] = {
        {{}, 0}, {{0}, 0}, {{40}, 40}, {{30, 45}, 15}, {{6, 9, 0}, 3}, {{4, 6, 9}, 1}, {{1}, 1},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        std::vector<int32_t> log;
        P<CWorkerManager> manager = newObject<CWorkerManager>();
        std::vector<P<CWorker>> workers;
        for (int32_t interval : cases[i].intervals) {
            workers.push_back(newObject<CWorker>(interval, &log));
            manager->addWorker(workers.back().get());
        }
        EXPECT_EQ(manager->getWorkInterval(), cases[i].tick) << "case " << i;
        // The vector lets go of its workers at the end of the pass, so they leave the manager
        // first.
        for (const P<CWorker>& worker : workers)
            manager->removeWorker(worker.get());
        EXPECT_EQ(manager->getWorkInterval(), 0) << "case " << i;
    }
}

TEST(CWorkerManagerTest, RunsWorkersLastFirstAndTellsItsOwnManagers) {
    std::vector<int32_t> log;
    P<CWorkerManager> outer = newObject<CWorkerManager>();
    P<CWorkerManager> inner = newObject<CWorkerManager>();
    // Nested while still empty, so the outer tick can only come from changes the inner manager
    // reports later.
    outer->addWorkerManager(inner.get());
    P<CWorker> first = newObject<CWorker>(20, &log);
    P<CWorker> second = newObject<CWorker>(30, &log);
    inner->addWorker(first.get());
    inner->addWorker(second.get());
    EXPECT_EQ(first->managers, (std::vector<IWorkerManager*>{inner.get()}));
    // The inner manager's new tick reached the outer one.
    EXPECT_EQ(outer->getWorkInterval(), 10);

    outer->doWork();
    // The outer call runs the inner manager, which starts with the worker added last: 30 before
    // 20.
    EXPECT_EQ(log, (std::vector<int32_t>{30, 20}));
    EXPECT_GT(inner->getLastWorkTime(), 0);
    EXPECT_GE(outer->getLastWorkTime(), inner->getLastWorkTime() - 1000);

    inner->removeWorker(first.get());
    inner->removeWorker(second.get());
    EXPECT_EQ(outer->getWorkInterval(), 0);
    // A nested manager is taken out like any other worker.
    outer->removeWorker(inner.get());
}

// Removes itself (or another worker) from its manager while it runs.
class CRemovingWorker : public CWorker {
public:
    CRemovingWorker(std::vector<int32_t>* log, IWorkerManager* manager)
        : CWorker(5, log), m_manager(manager) {}
    void doWork() override {
        CWorker::doWork();
        // If the manager owns this worker, its lasting reference goes here, and the object then
        // lives only as long as the running call holds it.
        m_manager->removeWorker(this);
    }

private:
    IWorkerManager* m_manager;
};

TEST(CWorkerManagerTest, AWorkerRemovingItselfSkipsNoOtherWorker) {
    std::vector<int32_t> log;
    P<CWorkerManager> manager = newObject<CWorkerManager>();
    P<CWorker> first = newObject<CWorker>(10, &log);
    P<CWorker> last = newObject<CWorker>(30, &log);
    manager->addWorker(first.get());
    // Owned and otherwise unreferenced: it dies inside its own doWork's
    // removal, while the manager still holds it for the call.
    manager->addOwnedWorker(newObject<CRemovingWorker>(&log, manager.get()).get());
    manager->addWorker(last.get());
    // The greatest common divisor of 10, 5 and 30; without the 5 it becomes 10 below.
    EXPECT_EQ(manager->getWorkInterval(), 5);

    manager->doWork();
    // The middle worker leaves during its own turn. The entries behind it move up, yet 30 must not
    // run twice and 10 must not be skipped.
    EXPECT_EQ(log, (std::vector<int32_t>{30, 5, 10}));
    EXPECT_EQ(manager->getWorkInterval(), 10);
    log.clear();
    manager->doWork();
    EXPECT_EQ(log, (std::vector<int32_t>{30, 10}));
    manager->removeWorker(first.get());
    manager->removeWorker(last.get());
}

TEST(CWorkerManagerTest, OwnedWorkersLiveUntilRemoved) {
    std::vector<int32_t> log;
    P<CWorkerManager> manager = newObject<CWorkerManager>();
    P<CWorker> worker = newObject<CWorker>(25, &log);
    manager->addOwnedWorker(worker.get());
    CWorker* raw = worker.get();
    // The manager now holds the only reference, so raw is valid just until removeWorker.
    worker = nullptr;
    manager->doWork();  // still alive: the manager owns it
    EXPECT_EQ(log, (std::vector<int32_t>{25}));
    EXPECT_EQ(raw->managers, (std::vector<IWorkerManager*>{manager.get()}));
    manager->removeWorker(raw);  // told first, then released
    EXPECT_EQ(manager->getWorkInterval(), 0);
}

TEST(CWorkerManagerTest, ADestroyedManagerLeavesItsNestedManagersClean) {
    std::vector<int32_t> log;
    P<CWorkerManager> inner = newObject<CWorkerManager>();
    P<CWorker> worker = newObject<CWorker>(40, &log);
    {
        P<CWorkerManager> outer = newObject<CWorkerManager>();
        outer->addWorkerManager(inner.get());
        // The inner manager has no worker yet, and its interval of 0 adds nothing to the outer
        // tick.
        EXPECT_EQ(outer->getWorkInterval(), 0);
        inner->addWorker(worker.get());
        EXPECT_EQ(outer->getWorkInterval(), 40);
    }
    // The outer manager is gone; changing the inner one must not reach it.
    inner->removeWorker(worker.get());
    // Removing and adding move the inner tick from 40 to 0 and back, and a manager still on its
    // list would be told both times.
    inner->addWorker(worker.get());
    EXPECT_EQ(inner->getWorkInterval(), 40);
    inner->removeWorker(worker.get());
}

}  // namespace
}  // namespace worker_manager_test
}  // namespace peru
