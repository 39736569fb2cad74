// Tests of the buffered stream: reads across blocks, handed-over blocks,
// running short, and closing.
#include "peru/buffered_io_stream.h"

#include <string>

#include <gtest/gtest.h>

#include "peru/memory_block.h"
#include "peru/memory_manager.h"
#include "peru/stream_error.h"

namespace peru {
namespace {

// GoogleTest builds a new fixture object for each test, so every test starts with its own empty
// stream.
class CBufferedIOStreamTest : public ::testing::Test {
protected:
    P<CBufferedIOStream> m_stream = newObject<CBufferedIOStream>(CMemoryManager::create().get());
};

TEST_F(CBufferedIOStreamTest, ReadsAcrossBlocksInOrder) {
    m_stream->write("abc", 3);
    m_stream->write("de", 2);
    char bytes[5];
    // Four bytes need all of the first write and one byte of the second, leaving only the e.
    EXPECT_EQ(4, m_stream->read(bytes, 4));
    EXPECT_EQ("abcd", std::string(bytes, 4));
    EXPECT_EQ(1, m_stream->getLength());
    // A plain read that asks for too much returns what there is, and 0 once the stream is empty.
    // Neither case raises.
    EXPECT_EQ(1, m_stream->read(bytes, 5));
    EXPECT_EQ('e', bytes[0]);
    EXPECT_EQ(0, m_stream->read(bytes, 5));
}

TEST_F(CBufferedIOStreamTest, HandedOverBlocksAreQueuedWithoutCopy) {
    P<IMemoryBlock> empty = makeMemoryBlock(0);
    m_stream->appendBlock(empty.get());
    EXPECT_EQ(0, m_stream->getLength());
    P<IMemoryBlock> block = makeMemoryBlock(3);
    block->assign("xyz", 3);
    m_stream->appendBlock(block.get());
    block->getData()[0] = 'X';  // shared, not copied
    m_stream->write("!", 1);
    char bytes[4];
    m_stream->readFully(bytes, 4);
    EXPECT_EQ("Xyz!", std::string(bytes, 4));
}

TEST_F(CBufferedIOStreamTest, RunningShortConsumesWhatThereWasThenRaises) {
    m_stream->write("abc", 3);
    m_stream->write("de", 2);
    m_stream->skipFully(1);
    char bytes[8];
    // Four bytes are left after the skip. The failed read still uses them up, so a caller cannot
    // retry it with a smaller count.
    EXPECT_THROW(m_stream->readFully(bytes, 8), CEndOfStreamError);
    EXPECT_EQ(0, m_stream->getLength());
    m_stream->write("f", 1);
    // Unlike skipFully, skip reports how far it got instead of raising.
    EXPECT_EQ(1, m_stream->skip(10));
    m_stream->write("gh", 2);
    m_stream->clear();
    EXPECT_EQ(0, m_stream->getLength());
    EXPECT_THROW(m_stream->skipFully(1), CEndOfStreamError);
}

TEST_F(CBufferedIOStreamTest, CloseChangesOnlyTheEndState) {
    m_stream->write("ab", 2);
    EXPECT_FALSE(m_stream->isAtEnd());
    m_stream->close();
    // The end state now holds although two bytes are unread, so it does not mean that the stream
    // is empty.
    EXPECT_TRUE(m_stream->isAtEnd());
    EXPECT_TRUE(m_stream->isClosed());
    // Writing still works after close, and the bytes queue behind the older ones.
    m_stream->write("c", 1);
    char bytes[3];
    EXPECT_EQ(3, m_stream->read(bytes, 3));
    EXPECT_EQ("abc", std::string(bytes, 3));
    // The position stays 0 even after three bytes were read.
    EXPECT_EQ(0, m_stream->getPosition());
}

}  // namespace
}  // namespace peru
