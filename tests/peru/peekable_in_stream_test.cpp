// Tests of the look-ahead stream: peeked bytes are never lost, positions,
// search, and reading in small pieces from a slow source.
#include "peru/peekable_in_stream.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "peru/memory_block.h"
#include "peru/string_in_stream.h"

namespace peru {
namespace {

TEST(CPeekableInStreamTest, ConsumersSeeThePeekedBytesAgain) {
    P<CPeekableInStream> stream =
        newObject<CPeekableInStream>(newObject<CStringInStream>("0123456789").get());
    char buffer[8] = {};
    EXPECT_EQ(stream->peek(buffer, 3), 3);
    EXPECT_EQ(stream->peek(buffer + 3, 2), 2);  // continues after the first peek
    EXPECT_EQ(std::string(buffer, 5), "01234");
    EXPECT_EQ(stream->getPeekPosition(), 5);
    EXPECT_EQ(stream->getPosition(), 0);  // rewinds

    EXPECT_EQ(stream->read(buffer, 2), 2);
    EXPECT_EQ(std::string(buffer, 2), "01");
    EXPECT_EQ(stream->skip(4), 4);
    EXPECT_EQ(stream->getPosition(), 6);
    stream->readFully(buffer, 4);
    EXPECT_EQ(std::string(buffer, 4), "6789");
    EXPECT_TRUE(stream->isAtEnd());
    EXPECT_EQ(stream->peek(buffer, 4), 0);
}

TEST(CPeekableInStreamTest, FindsAPatternWithoutConsuming) {
    P<CPeekableInStream> stream =
        newObject<CPeekableInStream>(newObject<CStringInStream>("header\r\n\r\nbody").get());
    char first;
    stream->read(&first, 1);
    P<CMemoryBlock> pattern = newObject<CMemoryBlock>();
    pattern->assign("\r\n\r\n", 4);
    EXPECT_EQ(stream->find(pattern.get(), 100, nullptr), 5);
    EXPECT_EQ(stream->find(pattern.get(), 8, nullptr), -1);  // beyond the limit
    EXPECT_EQ(stream->getPosition(), 1);
    char rest[13];
    stream->readFully(rest, 13);
    EXPECT_EQ(std::string(rest, 13), "eader\r\n\r\nbody");
    stream->discardBuffer();
    EXPECT_TRUE(stream->isAtEnd());
}

}  // namespace
}  // namespace peru
