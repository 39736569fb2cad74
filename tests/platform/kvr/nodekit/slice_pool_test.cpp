// The slice pool: every line of every run converted once, in slices that start on the
// grain, whatever the thread and line counts; a run returns only when its slices are done;
// the helpers give way to an encoder, the caller keeps its priority.
#include "platform/kvr/nodekit/slice_pool.h"
#include "platform/kvr/nodekit/thread_priority.h"

#include <sched.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using kvr::nodekit::callingThreadNice;
using kvr::nodekit::SlicePool;

TEST(SlicePoolTest, EveryRunCoversEachLineOnceInSlicesOnTheGrain) {
    for (int threads : {1, 2, 5, 16}) {
        SlicePool pool(threads);
        EXPECT_EQ(threads, pool.threads());
        for (int lines : {1, 2, 7, 270, 1081}) {
            SCOPED_TRACE(testing::Message() << threads << " threads, " << lines << " lines");
            std::unique_ptr<std::atomic<int>[]> hits(new std::atomic<int>[size_t(lines)]);
            std::atomic<int> misplaced{0};
            for (int run = 0; run < 50; ++run) {
                for (int i = 0; i < lines; ++i)
                    hits[size_t(i)] = 0;
                pool.run(lines, 2, [&](int first, int end) {
                    if (first % 2 || first >= end)
                        ++misplaced;
                    for (int i = first; i < end; ++i)
                        ++hits[size_t(i)];
                });
                int wrong = 0;
                for (int i = 0; i < lines; ++i)
                    wrong += hits[size_t(i)] != 1;
                ASSERT_EQ(0, wrong) << "run " << run;
            }
            EXPECT_EQ(0, misplaced.load());
        }
    }
}

TEST(SlicePoolTest, HelpersGiveWayWhileTheCallerKeepsItsPriority) {
    const int caller = callingThreadNice();
    SlicePool pool(4);
    const std::thread::id calling = std::this_thread::get_id();
    const int callerPolicy = sched_getscheduler(0);
    std::atomic<int> helperSlices{0}, lowestHelper{99}, callerSeen{-1}, unbatchedHelpers{0};
    pool.run(64, 2, [&](int, int) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));  // slow: the helpers take some
        const int nice = callingThreadNice();
        if (std::this_thread::get_id() == calling) {
            callerSeen = nice;
            return;
        }
        ++helperSlices;
        if (sched_getscheduler(0) != SCHED_BATCH)  // a helper that wakes preempts no one
            ++unbatchedHelpers;
        for (int seen = lowestHelper;
             nice < seen && !lowestHelper.compare_exchange_weak(seen, nice);) {
        }
    });
    ASSERT_GT(helperSlices.load(), 0);
    EXPECT_GE(lowestHelper.load(), kvr::nodekit::kPixelWorkNice);
    EXPECT_EQ(0, unbatchedHelpers.load());
    EXPECT_EQ(caller, callerSeen.load());
    EXPECT_EQ(callerPolicy, sched_getscheduler(0));
}

}  // namespace
