// Tests of the memory pool and its cached blocks: size classes, reuse,
// purging, growth by trading buffers, and requests without a class.
#include "peru/memory_manager.h"

#include <cstring>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "peru/cached_memory_block.h"
#include "peru/memory_block.h"
#include "peru/object_error.h"

namespace peru {
namespace {

// Follows blocks from the pool to their users and back. Releasing the last reference to a pooled
// block puts it into the manager's list for its size class, where the next request of that class
// finds it; getCachedSize shows what waits there. The tests therefore set references to null or
// end a scope before they look at that figure. cached tells the two kinds of block apart: it gives
// null for a plain block, which does not come from a size class.
CCachedMemoryBlock* cached(const P<IMemoryBlock>& block) {
    return dynamic_cast<CCachedMemoryBlock*>(block.get());
}

TEST(CMemoryManagerTest, SortsRequestsIntoSizeClasses) {
    struct SCase {
        // The class is the position of the size's highest set bit, and the capacity is the next
        // power of two above the size. 1000 lies between 512 and 1023, so it gets class 9 and 2 <<
        // 9 = 1024 bytes. An exact power of two gets double its size.
        int32_t size;
        int32_t sizeClass;
    } cases[] = {{1, 0}, {2, 1}, {3, 1}, {1000, 9}, {1048576, 20}, {2097151, 20}};
    P<CMemoryManager> manager = newObject<CMemoryManager>(30);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.size);
        P<IMemoryBlock> block = manager->allocate(c.size);
        ASSERT_NE(cached(block), nullptr);
        EXPECT_EQ(cached(block)->getSizeClass(), c.sizeClass);
        EXPECT_EQ(block->getSize(), c.size);
        EXPECT_EQ(block->getCapacity(), 2 << c.sizeClass);
    }
    // Beyond the last class, and a request of no bytes: plain blocks that
    // never touch the class array.
    P<CMemoryManager> small = newObject<CMemoryManager>(4);
    // 16 would need class 4, but a manager made with 4 classes ends at class 3, whose largest
    // request is 15.
    P<IMemoryBlock> big = small->allocate(16);
    EXPECT_EQ(cached(big), nullptr);
    EXPECT_EQ(big->getSize(), 16);
    P<IMemoryBlock> empty = manager->allocate(0);
    EXPECT_EQ(cached(empty), nullptr);
    EXPECT_EQ(empty->getSize(), 0);
    empty->setSize(10);
    EXPECT_THROW(manager->allocate(-1), CInvalidArgError);
    big = nullptr;
    EXPECT_EQ(small->getCachedSize(), 0);
}

TEST(CMemoryManagerTest, ReusesReleasedBlocksNewestFirst) {
    P<IMemoryManager> manager = CMemoryManager::create();
    P<IMemoryBlock> first = manager->allocate(1000);
    IMemoryBlock* firstObject = first.get();
    first = nullptr;
    // A waiting block counts with the lower bound of its class, 1 << 9 = 512, and not with its
    // capacity of 1024.
    EXPECT_EQ(manager->getCachedSize(), 512);
    P<IMemoryBlock> again = manager->allocate(600);
    EXPECT_EQ(again.get(), firstObject);
    EXPECT_EQ(again->getSize(), 600);
    EXPECT_EQ(manager->getCachedSize(), 0);

    // The first block is in use again, so this request of the same class needs a second one.
    P<IMemoryBlock> other = manager->allocate(700);
    IMemoryBlock* otherObject = other.get();
    // The order of these two releases matters: the block released last is handed out first.
    again = nullptr;
    other = nullptr;
    EXPECT_EQ(manager->getCachedSize(), 1024);
    EXPECT_EQ(manager->allocate(513).get(), otherObject);
}

TEST(CMemoryManagerTest, PurgesEveryClass) {
    P<IMemoryManager> manager = CMemoryManager::create();
    {
        P<IMemoryBlock> a = manager->allocate(10);
        P<IMemoryBlock> b = manager->allocate(5000);
        P<IMemoryBlock> c = manager->allocate(70000);
    }
    // The sizes 10, 5000 and 70000 fall into classes 3, 12 and 16, counted as 8, 4096 and 65536.
    EXPECT_EQ(manager->getCachedSize(), 8 + 4096 + 65536);
    manager->purge();
    EXPECT_EQ(manager->getCachedSize(), 0);
}

TEST(CMemoryManagerTest, OutlivesNoBlockAndIsFreedAfterTheLast) {
    // Declared outside the inner scope, so that it outlives the test's own reference to the
    // manager. Its later growth from 128 bytes to at least 300 happens after that reference is
    // gone.
    P<IMemoryBlock> block;
    {
        P<IMemoryManager> manager = CMemoryManager::create();
        block = manager->allocate(100);
    }
    // The block held the manager; releasing it now takes it back into the
    // manager's list, and the manager's end frees both (ASan checks).
    block->setSize(300);
    EXPECT_EQ(block->getSize(), 300);
    EXPECT_GE(block->getCapacity(), 300);
    block = nullptr;
}

TEST(CCachedMemoryBlockTest, GrowsByTradingBuffers) {
    P<CMemoryManager> manager = newObject<CMemoryManager>(30);
    P<IMemoryBlock> block = manager->allocate(1000);
    block->setSize(700);
    // Multiples of 7 repeat only after 256 bytes, so bytes lost or shifted in the copy would show.
    for (int32_t i = 0; i < 700; ++i)
        block->getData()[i] = static_cast<uint8_t>(i * 7);
    block->setCapacity(3000);
    // The request is rounded up to the capacity of class 11, so callers may get more than they
    // asked for.
    EXPECT_EQ(block->getCapacity(), 4096);
    EXPECT_EQ(cached(block)->getSizeClass(), 11);
    EXPECT_EQ(block->getSize(), 700);
    for (int32_t i = 0; i < 700; ++i)
        ASSERT_EQ(block->getData()[i], static_cast<uint8_t>(i * 7)) << i;
    // The old buffer went back to class 9 with the block it was traded to.
    EXPECT_EQ(manager->getCachedSize(), 512);

    uint8_t* data = block->getData();
    // Shrinking keeps the buffer but cuts the size from 700 to 100, so the bytes behind are no
    // longer part of the block.
    block->setCapacity(100);
    EXPECT_EQ(block->getData(), data);
    EXPECT_EQ(block->getSize(), 100);

    block->assign("abc", 3);
    EXPECT_EQ(block->getSize(), 3);
    EXPECT_EQ(std::memcmp(block->getData(), "abc", 3), 0);
    EXPECT_EQ(block->makeOwn(), block->getData());
}

TEST(CCachedMemoryBlockTest, LeavesThePoolWhenGrownBeyondItsClasses) {
    P<CMemoryManager> manager = newObject<CMemoryManager>(6);
    P<IMemoryBlock> block = manager->allocate(40);
    block->append("xyz", 3);
    // 200 bytes would be class 7, while this manager ends at class 5. The capacity is then exactly
    // the requested one, not a power of two.
    block->setCapacity(200);
    EXPECT_EQ(block->getCapacity(), 200);
    EXPECT_EQ(block->getSize(), 43);
    EXPECT_EQ(std::memcmp(block->getData() + 40, "xyz", 3), 0);
    block = nullptr;
    // Neither the grown block nor its former 64-byte buffer is counted in the pool.
    EXPECT_EQ(manager->getCachedSize(), 0);
}

TEST(CMemoryManagerTest, SharesThePoolBetweenThreads) {
    P<IMemoryManager> manager = CMemoryManager::create();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([manager, t] {
            for (int i = 0; i < 2000; ++i) {
                // The five sizes from 64 to 464 fall into classes 6, 7 and 8, so the threads
                // compete for the same lists.
                P<IMemoryBlock> block = manager->allocate(64 + (i % 5) * 100);
                block->getData()[0] = static_cast<uint8_t>(t);
                // A second reference: the block may return to the pool only when both are gone.
                P<IMemoryBlock> copy = block;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // The exact figure depends on how many blocks the threads held at the same time.
    EXPECT_GT(manager->getCachedSize(), 0);
    manager->purge();
    EXPECT_EQ(manager->getCachedSize(), 0);
}

}  // namespace
}  // namespace peru
