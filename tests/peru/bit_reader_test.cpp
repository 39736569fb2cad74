// Tests of the bit reader and writer in both bit orders.
#include "peru/bit_reader.h"

#include <vector>

#include <gtest/gtest.h>

#include "peru/bit_writer.h"
#include "peru/object_error.h"
#include "peru/stream_error.h"

namespace peru {
namespace {

constexpr int32_t kMsb = CBitReader::kMostSignificantFirst;
constexpr int32_t kLsb = CBitReader::kLeastSignificantFirst;

TEST(CBitReaderTest, ReadsFieldsInBothOrders) {
    // The bits are 1011 0100 1010 0101. Most significant first, 4 bits give 1011 and the next 8
    // give 0100 1010. Least significant first, 4 bits give the low nibble 4, then B becomes the
    // low half and 5 the high half of 0x5B.
    const uint8_t bytes[] = {0xB4, 0xA5};
    CBitReader msb(bytes, 2, kMsb, 0);
    EXPECT_EQ(msb.readBits(4), 0xBu);
    EXPECT_EQ(msb.readBits(8), 0x4Au);
    EXPECT_EQ(msb.getBitPosition(), 12);
    CBitReader lsb(bytes, 2, kLsb, 0);
    EXPECT_EQ(lsb.readBits(4), 0x4u);
    EXPECT_EQ(lsb.readBits(8), 0x5Bu);

    const uint8_t f0[] = {0xF0};
    // Starting at bit 3 leaves 5 of the 8 bits: the last 1 and four zeros. The sixth read has
    // nothing left.
    CBitReader fromBit3(f0, 1, kMsb, 3);
    EXPECT_EQ(fromBit3.readBits(1), 1u);
    EXPECT_EQ(fromBit3.readBits(4), 0u);
    EXPECT_THROW(fromBit3.readBits(1), CEndOfStreamError);
}

TEST(CBitReaderTest, RefusesReadsPastTheEndWithoutMoving) {
    const uint8_t bytes[] = {0x12, 0x34};
    CBitReader reader(bytes, 2, kLsb, 0);
    // 17 bits are asked of 16. The position must stay at 0, or the full read below would fail.
    EXPECT_THROW(reader.readBits(17), CEndOfStreamError);
    EXPECT_EQ(reader.getBitPosition(), 0);
    EXPECT_EQ(reader.readBits(16), 0x3412u);
    const uint8_t eight[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    // From bit 4 a 64-bit field touches all nine bytes, one more than a 64-bit word holds.
    CBitReader wide(eight, 9, kLsb, 4);
    EXPECT_EQ(wide.readBits(64), 0x9080706050403020ull);
}

TEST(CBitWriterTest, WritesFieldsInBothOrders) {
    CBitWriter lsb(kLsb, 8);
    lsb.writeBits(5, 3);
    // The return value is the bit position after the write, 3 + 1. The new bit lands above 101,
    // making 1101.
    EXPECT_EQ(lsb.writeBits(1, 1), 4);
    EXPECT_EQ(lsb.getByteLength(), 1);
    EXPECT_EQ(lsb.getData()[0], 0x0D);
    CBitWriter msb(kMsb, 8);
    msb.writeBits(5, 3);
    msb.writeBits(1, 1);
    EXPECT_EQ(msb.getData()[0], 0xB0);
}

TEST(CBitWriterTest, KeepsEveryBitAcrossGrowthAndReadsBack) {
    for (int32_t order : {kMsb, kLsb}) {
        SCOPED_TRACE(order);
        // 40 single bits fill 5 bytes, more than the 2 given to the constructor.
        CBitWriter writer(order, 2);
        for (int i = 0; i < 40; ++i)
            writer.writeBits(i % 3 == 0 ? 1 : 0, 1);
        ASSERT_EQ(writer.getByteLength(), 5);
        CBitReader reader(writer.getData(), 5, order, 0);
        for (int i = 0; i < 40; ++i)
            EXPECT_EQ(reader.readBits(1), i % 3 == 0 ? 1u : 0u) << i;
        CBitWriter fields(order, 1);
        // 13 bits put the 64-bit field off a byte boundary, so it spreads over nine bytes.
        fields.writeBits(0x1234, 13);
        fields.writeBits(0xFEDCBA9876543210ull, 64);
        fields.writeBits(3, 2);
        CBitReader back(fields.getData(), fields.getByteLength(), order, 0);
        EXPECT_EQ(back.readBits(13), 0x1234u);
        EXPECT_EQ(back.readBits(64), 0xFEDCBA9876543210ull);
        EXPECT_EQ(back.readBits(2), 3u);
    }
    EXPECT_THROW(CBitWriter(kLsb, 0), CInvalidArgError);
}

}  // namespace
}  // namespace peru
