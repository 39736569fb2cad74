// The cache of freed pixel blocks: which later blocks a freed one serves.
#include "platform/moviedisc/core/page_allocator.h"

#include <cstddef>
#include <cstring>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

constexpr size_t kHugePageBytes = size_t(2) << 20;

TEST(PageAllocatorTest, AFreedBlockServesAnyOfAsManyHugePages) {
    // A photo's pixels, then a larger photo's: both take 61 huge pages, a count no other
    // test's blocks take.
    const size_t smaller = 60 * kHugePageBytes + 1000, first = 61 * kHugePageBytes - 1000,
                 larger = 61 * kHugePageBytes + 1000;
    void* block = takePages(smaller);
    std::memset(block, 1, smaller);
    givePages(block, smaller);
    void* again = takePages(first);
    EXPECT_EQ(block, again);
    // A small block freed meanwhile still waits for its next use: the cache counts what
    // it holds by the blocks' own sizes, not by what was asked of them.
    const size_t small = (size_t(1) << 20) + 1;
    void* waiting = takePages(small);
    givePages(waiting, small);
    EXPECT_EQ(waiting, takePages(small));
    givePages(waiting, small);
    // All of its pages are there to write, and it goes back as the larger block it now is.
    std::memset(again, 2, first);
    givePages(again, first);
    EXPECT_EQ(block, takePages(smaller));
    givePages(block, smaller);
    // One that needs more pages gets a block of its own, whole.
    void* other = takePages(larger);
    EXPECT_NE(block, other);
    std::memset(other, 3, larger);
    givePages(other, larger);
}

}  // namespace
}  // namespace quorvane
