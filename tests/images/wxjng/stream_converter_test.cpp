// The stream adapters over wxWidgets memory streams: counts of short reads,
// the end of the data, the fixed URI, and writes.
#include "images/wxjng/stream_converter.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include "images/wxjng/out_stream_converter.h"
#include "peru/stream_error.h"
#include "peru/string.h"

namespace wxjng {
namespace {

TEST(CStreamConverterTest, ReadsWhatTheWrappedStreamDelivers) {
    const char bytes[] = "0123456789";
    wxMemoryInputStream wrapped(bytes, 10);
    wrapped.SeekI(4);  // the length stays the whole stream's
    auto stream = peru::newObject<CStreamConverter>(wrapped);
    EXPECT_EQ(stream->getLength(), 10);
    EXPECT_EQ(stream->getPosition(), 4);
    char buffer[16] = {};
    EXPECT_EQ(stream->read(buffer, 3), 3);
    EXPECT_EQ(std::string(buffer, 3), "456");
    EXPECT_EQ(stream->skip(1), 1);
    // Only two bytes remain: the count tells, not the size asked for.
    EXPECT_EQ(stream->read(buffer, 8), 2);
    EXPECT_EQ(std::string(buffer, 2), "89");
    EXPECT_THROW(stream->readFully(buffer, 1), peru::CEndOfStreamError);
    EXPECT_TRUE(stream->isAtEnd());
    // Every stream reads as a JNG file to the MNG loader's name test.
    EXPECT_TRUE(stream->getURI()->toUTF8String() == peru::String("file:///c:/dummy/dummy.jng"));
}

TEST(COutStreamConverterTest, WritesEveryByte) {
    wxMemoryOutputStream wrapped;
    auto stream = peru::newObject<COutStreamConverter>(wrapped);
    stream->write("abc", 3);
    EXPECT_EQ(stream->writeNonBlocking("de", 2), 2);
    EXPECT_EQ(stream->getPosition(), 5);
    EXPECT_EQ(wrapped.GetLength(), 5);
    EXPECT_FALSE(stream->getURI());
    char bytes[5];
    wrapped.CopyTo(bytes, 5);
    EXPECT_EQ(std::string(bytes, 5), "abcde");
}

}  // namespace
}  // namespace wxjng
