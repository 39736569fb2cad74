// The slice pool: every line of every run converted once, in slices that start on the
// grain, whatever the thread and line counts; a run returns only when its slices are done.
#include "platform/kvr/nodekit/slice_pool.h"

#include <atomic>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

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

}  // namespace
