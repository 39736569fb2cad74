// Tests of memory blocks in the binary serialisation format: the round trip,
// and sizes from a stream that are negative or beyond its data.
#include "peru/memory_block_base.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "peru/data_in_stream.h"
#include "peru/data_out_stream.h"
#include "peru/file_error.h"
#include "peru/memory_block.h"
#include "peru/memory_io_stream.h"
#include "support/trickle_in_stream.h"

namespace peru {
namespace {

TEST(CMemoryBlockBaseTest, SerialisesItsSizeAndBytes) {
    P<CMemoryBlock> block = makeMemoryBlock(5);
    std::memcpy(block->getData(), "hello", 5);
    P<CMemoryIOStream> memory = newObject<CMemoryIOStream>();
    P<CDataOutStream> out = newObject<CDataOutStream>(memory.get());
    out->writeObject(block.get());
    memory->seek(0);
    P<CDataInStream> in = newObject<CDataInStream>(memory.get());
    P<CMemoryBlock> copy = makeMemoryBlock(0);
    ASSERT_TRUE(in->readObject(copy.get()));
    EXPECT_EQ(copy->compare(*block), 0);
    EXPECT_TRUE(in->isAtEnd());
}

TEST(CMemoryBlockBaseTest, RefusesBadSizesBeforeAllocating) {
    struct SCase {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"negative", std::string("\xff\xff\xff\xff" "abc", 7)},
        {"beyond the data", std::string("\xf0\xff\xff\x7f" "abc", 7)},
        {"one byte short", std::string("\x04\x00\x00\x00" "abc", 7)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        P<CMemoryIOStream> memory = newObject<CMemoryIOStream>();
        memory->write(c.bytes.data(), static_cast<int32_t>(c.bytes.size()));
        memory->seek(0);
        P<CDataInStream> known = newObject<CDataInStream>(memory.get());
        P<CMemoryBlock> block = makeMemoryBlock(0);
        EXPECT_THROW(block->read(known), CFileCorruptedError);
        EXPECT_EQ(block->getCapacity(), 0);

        // Without a known length the bytes are read piece by piece and the
        // end of the data comes first.
        P<lumi_test::CTrickleInStream> pipe = newObject<lumi_test::CTrickleInStream>(c.bytes, 2);
        P<CDataInStream> unknown = newObject<CDataInStream>(pipe.get());
        EXPECT_ANY_THROW(block->read(unknown));
        EXPECT_LE(block->getCapacity(), 1 << 20);
    }
}

}  // namespace
}  // namespace peru
