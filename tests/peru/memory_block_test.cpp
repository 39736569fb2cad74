// Memory blocks: comparison, editing, owning and referring blocks, and the
// errors for sizes and ranges outside a block.
#include "peru/memory_block.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/object_error.h"
#include "support/counted_object.h"

namespace peru {
namespace memory_block_test {
namespace {

using Bytes = std::vector<uint8_t>;

P<CMemoryBlock> blockOf(const Bytes& bytes) {
    return newObject<CMemoryBlock>(static_cast<int32_t>(bytes.size()), bytes.data());
}

Bytes bytesOf(const IMemoryBlock& block) {
    return Bytes(block.getData(), block.getData() + block.getSize());
}

/// Keeps bytes alive for the blocks that refer to them.
class CByteOwner : public testing::CCountedObject {
public:
    explicit CByteOwner(Bytes bytes) : bytes(std::move(bytes)) {}
    Bytes bytes;
};

TEST(CMemoryBlockTest, CompareAndStartsWith) {
    struct SCase {
        Bytes first;
        Bytes second;
        int32_t compare;
        bool startsWith;
    };
    const SCase cases[] = {
        {{9, 9, 9}, {0, 0, 0, 0, 0}, -2, false},  // sizes decide, bytes do not matter
        {{0, 0, 0, 0, 0}, {9, 9, 9}, 2, false},
        {{0x80}, {0x7F}, 1, false},  // bytes compare unsigned
        {{0x7F}, {0x80}, -1, false},
        {{1, 2, 3}, {1, 2, 3}, 0, true},
        {{1, 2, 3}, {1, 2, 4}, -1, false},
        {{1, 2, 3}, {1, 2}, 1, true},
        {{1, 2, 3}, {2}, 2, false},
        {{1, 2, 3}, {}, 3, true},  // every block starts with the empty one
        {{}, {}, 0, true},
        {{1}, {1, 2}, -1, false},  // a longer block is no prefix
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        P<CMemoryBlock> first = blockOf(cases[i].first);
        P<CMemoryBlock> second = blockOf(cases[i].second);
        EXPECT_EQ(cases[i].compare, first->compare(*second)) << "case " << i;
        EXPECT_EQ(cases[i].startsWith, first->startsWith(*second)) << "case " << i;
    }
}

TEST(CMemoryBlockTest, EditingKeepsTheRightBytes) {
    P<CMemoryBlock> block = blockOf({1, 2, 3, 4, 5});
    block->remove(1, 2);
    EXPECT_EQ((Bytes{1, 4, 5}), bytesOf(*block));
    block->remove(2, 1);
    EXPECT_EQ((Bytes{1, 4}), bytesOf(*block));
    const uint8_t tail[] = {7, 8, 9};
    block->append(tail, 3);
    EXPECT_EQ((Bytes{1, 4, 7, 8, 9}), bytesOf(*block));
    block->setCapacity(2);
    EXPECT_EQ(2, block->getCapacity());
    EXPECT_EQ((Bytes{1, 4}), bytesOf(*block));
    block->reserve(1);  // never shrinks
    EXPECT_EQ(2, block->getCapacity());
    block->fill(0xAB);
    EXPECT_EQ((Bytes{0xAB, 0xAB}), bytesOf(*block));
    block->remove(0, 2);
    EXPECT_EQ(0, block->getSize());
    block->setCapacity(0);
    EXPECT_EQ(nullptr, block->getData());
}

TEST(CMemoryBlockTest, OwnBytesMayBeAppendedAndAssignedAcrossAGrowth) {
    // The source lies in the block's own buffer, which the growth moves.
    P<CMemoryBlock> block = blockOf({1, 2, 3});
    block->append(block->getData(), 3);
    EXPECT_EQ((Bytes{1, 2, 3, 1, 2, 3}), bytesOf(*block));
    block->assign(block->getData() + 4, 2);
    EXPECT_EQ((Bytes{2, 3}), bytesOf(*block));
}

TEST(CMemoryBlockTest, ReferringBlockKeepsItsOwnerUntilItCopies) {
    testing::CCountedObject::destroyed() = 0;
    P<CByteOwner> owner = newObject<CByteOwner>(Bytes{1, 2, 3, 4});
    CByteOwner* bytes = owner.get();
    P<CMemoryBlock> block = newObject<CMemoryBlock>(4, bytes->bytes.data(), owner.get());
    owner = nullptr;
    EXPECT_EQ(0, testing::CCountedObject::destroyed());  // the block keeps it
    EXPECT_EQ(bytes->bytes.data(), block->getData());      // no copy
    EXPECT_EQ(1, block->compare(*blockOf({1, 2, 3})));

    block->fill(0);
    EXPECT_TRUE(block->ownsData());
    EXPECT_EQ((Bytes{0, 0, 0, 0}), bytesOf(*block));
    EXPECT_EQ(1, testing::CCountedObject::destroyed());  // released after the copy
}

TEST(CMemoryBlockTest, ReadOnlyReferredBytesAreNeverWritten) {
    // A block over a string's text, say, must copy before it writes, also
    // where the new bytes would fit in the referred ones.
    const Bytes original{1, 2, 3, 4, 5};
    const uint8_t replacement[] = {9, 9};

    P<CMemoryBlock> assigned = newObject<CMemoryBlock>(5, original.data(), nullptr);
    assigned->assign(replacement, 2);
    EXPECT_EQ((Bytes{9, 9}), bytesOf(*assigned));
    EXPECT_TRUE(assigned->ownsData());

    P<CMemoryBlock> appended = newObject<CMemoryBlock>(5, original.data(), nullptr);
    appended->setSize(2);  // within the capacity: still referring
    EXPECT_FALSE(appended->ownsData());
    appended->append(replacement, 2);
    EXPECT_EQ((Bytes{1, 2, 9, 9}), bytesOf(*appended));

    EXPECT_EQ((Bytes{1, 2, 3, 4, 5}), original);
}

TEST(CMemoryBlockTest, WritableReferredBytesAreWrittenInPlace) {
    // A caller's own output buffer, handed over as writable, is filled in place.
    uint8_t output[4] = {0, 0, 0, 0};
    CMemoryBlock block(4, output, nullptr, CMemoryBlock::EReferredBytes::Writable);
    const uint8_t text[] = {'a', 'b', 'c'};
    block.assign(text, 3);
    EXPECT_FALSE(block.ownsData());
    EXPECT_EQ(0, std::memcmp(output, "abc", 3));
    block.append(text, 1);
    EXPECT_EQ(output[3], 'a');
    block.append(text, 1);  // beyond the capacity: copies
    EXPECT_TRUE(block.ownsData());
    EXPECT_EQ((Bytes{'a', 'b', 'c', 'a', 'a'}), bytesOf(block));
}

TEST(CMemoryBlockTest, SizesAndRangesOutsideTheBlockRaise) {
    P<CMemoryBlock> block = blockOf({1, 2, 3});
    const uint8_t byte = 0;
    EXPECT_THROW(block->setSize(-1), CInvalidArgError);
    EXPECT_THROW(block->assign(&byte, -1), CInvalidArgError);
    EXPECT_THROW(block->append(&byte, -1), CInvalidArgError);
    EXPECT_THROW(block->remove(-1, 1), CInvalidArgError);
    EXPECT_THROW(block->remove(2, 2), CInvalidArgError);
    EXPECT_THROW(block->remove(4, 0), CInvalidArgError);
    EXPECT_THROW(block->remove(0, -1), CInvalidArgError);
    EXPECT_THROW(newObject<CMemoryBlock>(-1, &byte, nullptr), CInvalidArgError);
    EXPECT_EQ((Bytes{1, 2, 3}), bytesOf(*block));

    // A size past 2 GiB must not wrap. The huge block refers to a small
    // buffer; it raises before it copies or reads anything.
    CMemoryBlock huge(0x7FFFFFFE, &byte, nullptr);
    EXPECT_THROW(huge.append(&byte, 2), CInvalidArgError);
    EXPECT_EQ(0x7FFFFFFE, huge.getSize());
}

TEST(CMemoryBlockTest, MakeMemoryBlockGivesAnOwningBlockOfTheSize) {
    P<CMemoryBlock> block = makeMemoryBlock(16);
    EXPECT_EQ(16, block->getSize());
    EXPECT_EQ(16, block->getCapacity());
    EXPECT_TRUE(block->ownsData());
    P<CMemoryBlock> empty = makeMemoryBlock(0);
    EXPECT_EQ(0, empty->getSize());
    EXPECT_EQ(nullptr, empty->getData());
}

}  // namespace
}  // namespace memory_block_test
}  // namespace peru
