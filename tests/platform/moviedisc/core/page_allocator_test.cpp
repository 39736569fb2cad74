// The cache of freed pixel blocks: which later blocks a freed one serves.
#include "platform/moviedisc/core/page_allocator.h"

#include <cstddef>
#include <cstring>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

constexpr size_t kHugePageBytes = size_t(2) << 20;

TEST(PageAllocatorTest, AFreedBlockServesAnyOfAsManyHugePages) {
    // A photo's pixels, then a smaller photo's: both take 61 huge pages, a count no other
    // test's blocks take.
    const size_t first = 61 * kHugePageBytes - 1000, second = 60 * kHugePageBytes + 1000,
                 larger = 61 * kHugePageBytes + 1000;
    void* block = takePages(first);
    std::memset(block, 1, first);
    givePages(block, first);
    void* again = takePages(second);
    EXPECT_EQ(block, again);
    // All of its pages are there to write.
    std::memset(again, 2, second);
    givePages(again, second);
    // One that needs more pages gets a block of its own, whole.
    void* other = takePages(larger);
    EXPECT_NE(block, other);
    std::memset(other, 3, larger);
    givePages(other, larger);
}

}  // namespace
}  // namespace quorvane
