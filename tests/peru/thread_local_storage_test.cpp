// Thread-local storage slots seen from several threads at once.
#include "peru/thread_local_storage.h"

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "peru/thread_manager.h"
#include "support/counted_object.h"

namespace peru {
namespace thread_local_storage_test {
namespace {

using lumi_test::SLifeCounts;

/// Stores its own number and itself in two shared slots on its thread, waits
/// until every worker has stored, then reads both back.
class CWorker : public lumi_test::CCountedObject {
public:
    CWorker(SLifeCounts& counts, int32_t number, std::atomic<int>& stored, int workers)
        : CCountedObject(counts), m_number(number), m_stored(stored), m_workers(workers) {}

    void run() {
        seenBeforeStoring = values->getValue();
        objects->setObject(this);
        values->setValue(m_number);
        ++m_stored;
        while (m_stored < m_workers)
            std::this_thread::yield();
        seenValue = values->getValue();
        seenObject = objects->getObject();
    }

    P<CThreadLocalStorage> values;
    P<CThreadLocalStorage> objects;
    int32_t seenBeforeStoring = -1;
    int32_t seenValue = -1;
    IBase* seenObject = nullptr;

private:
    int32_t m_number;
    std::atomic<int>& m_stored;
    int m_workers;
};

TEST(CThreadLocalStorageTest, EachThreadSeesOnlyItsOwnEntries) {
    constexpr int kWorkers = 8;
    SLifeCounts counts;
    std::atomic<int> stored{0};
    P<CThreadLocalStorage> values = newObject<CThreadLocalStorage>();
    P<CThreadLocalStorage> objects = newObject<CThreadLocalStorage>();
    values->setValue(-7);

    std::vector<P<CWorker>> workers;
    std::vector<P<IThread>> threads;
    for (int i = 0; i < kWorkers; ++i) {
        workers.push_back(newObject<CWorker>(counts, 100 + i, stored, kWorkers));
        workers.back()->values = values;
        workers.back()->objects = objects;
        threads.push_back(createThread(bindMethod(workers.back(), &CWorker::run, false)));
    }
    for (const P<IThread>& thread : threads)
        thread->join(0);

    for (int i = 0; i < kWorkers; ++i) {
        EXPECT_EQ(0, workers[i]->seenBeforeStoring) << i;
        EXPECT_EQ(100 + i, workers[i]->seenValue) << i;
        EXPECT_EQ(static_cast<IBase*>(workers[i].get()), workers[i]->seenObject) << i;
        // Each ended thread has released the reference its slot held: only
        // this test's pointer is left.
        EXPECT_EQ(1, workers[i]->getCount()) << i;
    }
    EXPECT_EQ(-7, values->getValue());
    EXPECT_EQ(nullptr, objects->getObject());
}

}  // namespace
}  // namespace thread_local_storage_test
}  // namespace peru
