// Tests of the memory stream: reading and writing, growth, seeking, markers,
// closing and sharing the block.
#include "peru/memory_io_stream.h"

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "peru/cast.h"
#include "peru/memory_block.h"
#include "peru/object_error.h"
#include "peru/stream_error.h"
#include "peru/uri.h"
#include "support/string_printer.h"

namespace peru {
namespace {

// Drives one memory stream at a time through its public calls and compares the outcome with the
// bytes in the block behind it. The stream has a single position that reads, writes, skips and
// seeks share, so most steps first seek to a known place. contents bypasses that position: it
// copies the block's whole data and leaves the stream where it was. Some tests hold on to the
// block itself, to see its capacity or to prove that the stream works on the caller's object.
std::vector<uint8_t> contents(CMemoryIOStream& stream) {
    P<IMemoryBlock> block = stream.getMemoryBlock();
    return std::vector<uint8_t>(block->getData(), block->getData() + block->getSize());
}

TEST(CMemoryIOStreamTest, ReadsWritesAndOverwrites) {
    P<CMemoryIOStream> stream = newObject<CMemoryIOStream>();
    char buffer[10];
    EXPECT_TRUE(stream->isAtEnd());
    EXPECT_EQ(stream->getLength(), 0);
    EXPECT_EQ(stream->read(buffer, 10), 0);

    const uint8_t bytes[] = {1, 2, 3};
    stream->write(bytes, 3);
    EXPECT_EQ(stream->getLength(), 3);
    EXPECT_EQ(stream->getPosition(), 3);
    EXPECT_TRUE(stream->isAtEnd());
    stream->seek(0);
    // read may deliver less than asked and returns the count, here 3 of 10. readFully treats the
    // same shortage as an error.
    EXPECT_EQ(stream->read(buffer, 10), 3);
    EXPECT_EQ(std::memcmp(buffer, bytes, 3), 0);
    stream->seek(0);
    EXPECT_THROW(stream->readFully(buffer, 10), CEndOfStreamError);

    const uint8_t nine[] = {9, 9};
    stream->seek(1);
    stream->write(nine, 1);
    EXPECT_EQ(contents(*stream), (std::vector<uint8_t>{1, 9, 3}));
    stream->seek(2);
    // This write crosses the end: its first byte replaces the one at index 2, the second is
    // appended, and the length goes from 3 to 4.
    stream->write(nine, 2);
    EXPECT_EQ(contents(*stream), (std::vector<uint8_t>{1, 9, 9, 9}));

    stream->seek(0);
    EXPECT_EQ(stream->skip(10), 4);
    stream->seek(1);
    // Three bytes are left after position 1. The failed call still consumes them, so the position
    // is at the end afterwards and not back at 1.
    EXPECT_THROW(stream->skipFully(4), CEndOfStreamError);
    EXPECT_TRUE(stream->isAtEnd());
}

TEST(CMemoryIOStreamTest, GrowsByDoubling) {
    P<CMemoryIOStream> stream = newObject<CMemoryIOStream>();
    // Fetched before the first write and used to the end: growth changes the block's buffer, not
    // the block object.
    P<IMemoryBlock> block = stream->getMemoryBlock();
    std::vector<int32_t> capacities;
    for (int i = 0; i < 10; ++i) {
        uint8_t byte = static_cast<uint8_t>(i);
        stream->write(&byte, 1);
        capacities.push_back(block->getCapacity());
    }
    // The capacity grows as soon as the new size reaches it, to twice the size before the write.
    // The fourth write brings the size to 4, equal to the capacity, and gives 2 * 3 = 6; the fifth
    // needs 5 of 6 and changes nothing; the tenth gives 2 * 9 = 18. The first write has nothing to
    // double and gets the one byte it needs.
    EXPECT_EQ(capacities, (std::vector<int32_t>{1, 2, 4, 6, 6, 10, 10, 10, 10, 18}));
    EXPECT_EQ(block->getSize(), 10);
    EXPECT_EQ(block->getData()[9], 9);
}

TEST(CMemoryIOStreamTest, SeeksWithinTheData) {
    P<CMemoryIOStream> stream = newObject<CMemoryIOStream>();
    stream->write("abc", 3);
    stream->seek(3);
    EXPECT_TRUE(stream->isAtEnd());
    // The position just behind the last byte is valid, one further is not. A refused seek leaves
    // the position unchanged.
    EXPECT_THROW(stream->seek(4), CInvalidArgError);
    EXPECT_THROW(stream->seek(-1), CInvalidArgError);
    EXPECT_EQ(stream->getPosition(), 3);
    stream->seekFromEnd(-1);
    EXPECT_EQ(stream->getPosition(), 2);
    EXPECT_THROW(stream->seekFromCurrent(-5), CInvalidArgError);
    EXPECT_EQ(stream->getPosition(), 2);
}

TEST(CMemoryIOStreamTest, ResetsToMarkersOfAnyMemoryStream) {
    P<CMemoryIOStream> stream = newObject<CMemoryIOStream>();
    stream->write("abcdef", 6);
    stream->seek(1);
    P<IStreamMarker> marker = stream->createMarker();
    char buffer[2];
    stream->read(buffer, 2);
    stream->read(buffer, 2);
    stream->reset(marker);
    EXPECT_EQ(stream->getPosition(), 1);

    P<CMemoryIOStream> other = newObject<CMemoryIOStream>();
    other->write("xyzw", 4);
    // The marker counts just as a position: 4, the end of the other stream, lies within the six
    // bytes here and is accepted.
    stream->reset(other->createMarker());
    EXPECT_EQ(stream->getPosition(), 4);

    // A marker of another stream class is refused.
    class CForeignMarker : public CObject, public virtual IStreamMarker {
        void detach() override {}
    };
    P<IStreamMarker> foreign = newObject<CForeignMarker>();
    EXPECT_THROW(stream->reset(foreign), CCastError);

    // A marker beyond the data left after a clear.
    stream->clear();
    // The marker still stands for position 1, but an empty stream has no position except 0.
    EXPECT_THROW(stream->reset(marker), CInvalidArgError);
}

TEST(CMemoryIOStreamTest, RefusesTransfersAfterClose) {
    P<CMemoryIOStream> stream = newObject<CMemoryIOStream>();
    stream->write("abc", 3);
    stream->close();
    char buffer[3];
    EXPECT_TRUE(stream->isClosed());
    EXPECT_THROW(stream->read(buffer, 1), CStreamClosedError);
    EXPECT_THROW(stream->write(buffer, 1), CStreamClosedError);
    EXPECT_THROW(stream->flush(), CStreamClosedError);
    EXPECT_THROW(stream->seek(0), CStreamClosedError);
    EXPECT_THROW(stream->createMarker(), CStreamClosedError);
    // Closing stops transfers and seeks, while the length and the end can still be queried.
    EXPECT_EQ(stream->getLength(), 3);
    EXPECT_TRUE(stream->isAtEnd());
}

TEST(CMemoryIOStreamTest, SharesTheBlockAndCopiesTheURI) {
    P<CMemoryBlock> block = makeMemoryBlock(0);
    CURI uri(String("file:///a.bin"));
    P<CMemoryIOStream> stream = newObject<CMemoryIOStream>(block.get(), &uri);
    stream->write("hello", 5);
    EXPECT_EQ(block->getSize(), 5);
    EXPECT_EQ(std::memcmp(block->getData(), "hello", 5), 0);
    // Changes the caller's object after the stream was built; the stream's own copy must not
    // follow.
    uri.setQuery("q");
    EXPECT_EQ(stream->getURI()->getDescription(), String("file:///a.bin"));
    stream->clear();
    // clear empties the shared block and does not replace it, so other holders of the block see
    // its size drop to 0 too.
    EXPECT_EQ(stream->getMemoryBlock().get(), static_cast<IMemoryBlock*>(block.get()));
    EXPECT_EQ(block->getSize(), 0);
    EXPECT_EQ(stream->getPosition(), 0);
}

TEST(CMemoryIOStreamTest, AnswersEveryStreamInterface) {
    P<CMemoryIOStream> stream = newObject<CMemoryIOStream>();
    IBase* base = static_cast<ISeekableIOStream*>(stream.get());
    EXPECT_NE(query<ISeekableInStream>(base), nullptr);
    EXPECT_NE(query<ISeekableOutStream>(base), nullptr);
    EXPECT_NE(query<ISeekableStream>(base), nullptr);
    EXPECT_NE(query<IResetableStream>(base), nullptr);
    EXPECT_NE(query<IIOStream>(base), nullptr);
}

TEST(CMemoryIOStreamTest, KeepsEachCallAtomicAcrossThreads) {
    P<CMemoryIOStream> stream = newObject<CMemoryIOStream>();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The stream is captured by value, so each thread holds a reference of its own.
        threads.emplace_back([stream, t] {
            uint8_t chunk[16];
            std::memset(chunk, t, sizeof(chunk));
            for (int i = 0; i < 500; ++i)
                stream->write(chunk, sizeof(chunk));
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // Must come after the joins: contents reads the raw buffer, which a running write could move.
    std::vector<uint8_t> bytes = contents(*stream);
    ASSERT_EQ(bytes.size(), 4u * 500u * 16u);
    // Each chunk must consist of one thread's value. Mixed values would mean that two writes
    // overlapped; the order of the chunks among the threads is left open.
    for (size_t i = 0; i < bytes.size(); i += 16)
        EXPECT_EQ(std::count(bytes.begin() + i, bytes.begin() + i + 16, bytes[i]), 16);
}

}  // namespace
}  // namespace peru
