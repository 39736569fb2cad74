// The parallel loop: every index once, at most `workers` bodies at once with the caller
// taking part, and the first exception raised after the running bodies ended.
#include "brm/filesystem/bluray/parallel_for.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using brm::filesystem::bluray::parallelFor;

// The cases cover an empty range, a single index, one worker, fewer workers than indices, and 0
// workers, which stands for the hardware's thread count.
TEST(ParallelForTest, RunsEveryIndexOnceWithAtMostTheWorkersAtOnce) {
    const struct {
        int32_t count, workers;
    } cases[] = {{0, 4}, {1, 4}, {7, 1}, {7, 3}, {20, 4}, {5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " indices, " << c.workers << " workers");
        std::mutex lock;
        std::vector<int> runs(size_t(c.count), 0);
        std::set<std::thread::id> threads;
        std::atomic<int> running{0}, mostAtOnce{0};
        parallelFor(
            c.count,
            [&](int32_t i) {
                const int now = ++running;
                int most = mostAtOnce.load();
                // Raises the maximum without a lock. A failed exchange reloads `most`, so the loop
                // ends once this thread has stored its value or another has stored one at least as
                // high.
                while (now > most && !mostAtOnce.compare_exchange_weak(most, now)) {
                }
                // Keeps the bodies overlapping; if they ended at once, too many workers could go
                // unnoticed.
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                {
                    std::lock_guard<std::mutex> hold(lock);
                    ++runs[size_t(i)];
                    threads.insert(std::this_thread::get_id());
                }
                --running;
            },
            c.workers);
        // A skipped index would leave 0 here and a repeated one 2.
        EXPECT_EQ(std::vector<int>(size_t(c.count), 1), runs);
        const int limit = c.workers > 0 ? c.workers : int(std::thread::hardware_concurrency());
        EXPECT_LE(mostAtOnce.load(), limit);
        // With one index or one worker the caller does the work itself, so its id is the sole
        // entry.
        if (c.count == 1 || c.workers == 1) {
            EXPECT_EQ(std::set<std::thread::id>{std::this_thread::get_id()}, threads);
        }
    }
}

// With three workers, index 1 fails at once while 0 and 2 are still asleep. Index 2 then throws a
// different type, which the handler below would not catch if it replaced the first error.
TEST(ParallelForTest, AFailureStopsWhatHasNotStartedAndRaisesTheFirstError) {
    std::atomic<int> started{0}, ended{0};
    try {
        parallelFor(
            100,
            [&](int32_t i) {
                ++started;
                if (i == 1)
                    throw std::runtime_error("first");
                if (i == 2) {
                    // Still running when the first fails; it ends before the loop returns.
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    ++ended;
                    throw std::logic_error("later");
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                ++ended;
            },
            3);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ("first", error.what());
    }
    EXPECT_LT(started.load(), 10);
    // Index 1 is the one body that leaves without counting its end. The equality therefore shows
    // that the others had finished before the loop returned, which matters because they use these
    // local counters by reference.
    EXPECT_EQ(started.load() - 1, ended.load());
}

}  // namespace
