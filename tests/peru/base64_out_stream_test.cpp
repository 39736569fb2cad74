// Tests of the Base64 and string streams: text delivered once, round trips
// through the unpadded streams, and the string streams' bytes and texts.
#include "peru/base64_out_stream.h"

#include <cstring>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "peru/base64_in_stream.h"
#include "peru/string_in_stream.h"
#include "peru/string_out_stream.h"
#include "support/string_printer.h"
#include "support/trickle_in_stream.h"

namespace peru {
namespace {

std::string textOf(CStringOutStream& out) {
    return utf8Of(out.getTextCodePage());
}

TEST(CBase64OutStreamTest, DeliversItsTextOnce) {
    P<CStringOutStream> text = newObject<CStringOutStream>(0);
    {
        P<CBase64OutStream> base64 = newObject<CBase64OutStream>(text.get(), nullptr);
        base64->write("abc", 3);
        base64->flush();
        EXPECT_EQ(textOf(*text), "YWJj");
        base64->flush();
        EXPECT_EQ(textOf(*text), "YWJj");
        base64->write("d", 1);
        base64->flush();  // the unfinished group waits for more bytes
        EXPECT_EQ(textOf(*text), "YWJj");
        base64->write("e", 1);
        EXPECT_EQ(base64->getLength(), 5);
    }
    // The end of the stream sends the rest and the zero byte that ends it.
    EXPECT_EQ(text->getLength(), 8);
    EXPECT_EQ(textOf(*text), std::string("YWJjZGU\0", 8));

    P<CStringOutStream> closed = newObject<CStringOutStream>(0);
    P<CBase64OutStream> base64 = newObject<CBase64OutStream>(closed.get(), nullptr);
    base64->write("abc", 3);
    base64->close();
    EXPECT_TRUE(base64->isClosed());
    base64 = nullptr;
    EXPECT_EQ(textOf(*closed), std::string("YWJj\0", 5));
}

TEST(CBase64InStreamTest, ReadsWhatTheOutStreamWrote) {
    std::mt19937 generator(11);
    for (size_t n : {size_t{0}, size_t{1}, size_t{2}, size_t{3}, size_t{1000}, size_t{70001}}) {
        SCOPED_TRACE(n);
        std::string bytes(n, '\0');
        for (char& c : bytes)
            c = static_cast<char>(generator());
        P<CStringOutStream> text = newObject<CStringOutStream>(0);
        {
            P<CBase64OutStream> base64 = newObject<CBase64OutStream>(text.get(), nullptr);
            // In uneven pieces with flushes between them.
            for (size_t at = 0; at < n; at += 997) {
                base64->write(bytes.data() + at, static_cast<int32_t>(std::min<size_t>(997, n - at)));
                base64->flush();
            }
        }
        std::string encoded = textOf(*text);
        P<CStringInStream> source = newObject<CStringInStream>(encoded.c_str());
        P<CBase64InStream> decoder = newObject<CBase64InStream>(source.get(), nullptr);
        std::string decoded(n + 10, '\0');
        decoder->readFully(decoded.data(), static_cast<int32_t>(n + 10));
        EXPECT_EQ(decoder->getPosition(), static_cast<int64_t>(n));
        EXPECT_EQ(decoded.substr(0, n), bytes);
        EXPECT_TRUE(decoder->isAtEnd());
    }
}

TEST(CBase64InStreamTest, ReadsShortAtTheEndWithoutRaising) {
    P<CStringInStream> source = newObject<CStringInStream>("YWJj");
    P<CBase64InStream> decoder = newObject<CBase64InStream>(source.get(), nullptr);
    EXPECT_EQ(decoder->getLength(), -1);
    char buffer[10] = {};
    decoder->readFully(buffer, 10);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_TRUE(decoder->isAtEnd());
    EXPECT_EQ(decoder->read(buffer, 10), 0);

    // A source that trickles in pieces, after a pause.
    P<lumi_test::CTrickleInStream> pipe = newObject<lumi_test::CTrickleInStream>("YWJjZGVm", 3, 1);
    P<CBase64InStream> fromPipe = newObject<CBase64InStream>(pipe.get(), nullptr);
    EXPECT_EQ(fromPipe->skip(2), 2);
    EXPECT_EQ(fromPipe->read(buffer, 10), 4);
    EXPECT_EQ(std::string(buffer, 4), "cdef");
}

TEST(CStringInStreamTest, ReadsTheBytesOfNarrowAndWideText) {
    P<CStringInStream> wide = newObject<CStringInStream>(u"AB");
    EXPECT_EQ(wide->getLength(), 4);
    uint8_t bytes[4];
    wide->readFully(bytes, 4);
    EXPECT_EQ(std::memcmp(bytes, "\x41\x00\x42\x00", 4), 0);
    EXPECT_FALSE(wide->getURI());
    P<CStringInStream> narrow = newObject<CStringInStream>("xyz");
    EXPECT_EQ(narrow->getLength(), 3);
    EXPECT_EQ(narrow->skip(5), 3);
    EXPECT_TRUE(narrow->isAtEnd());
}

TEST(CStringOutStreamTest, CountsWhatIsWrittenAndReadsItAsText) {
    P<CStringOutStream> out = newObject<CStringOutStream>(0);
    out->write("xyz", 3);
    EXPECT_EQ(out->getLength(), 3);
    EXPECT_EQ(out->getTextCodePage(), String("xyz"));
    out->close();
    EXPECT_TRUE(out->isClosed());
    out->write("!", 1);
    EXPECT_EQ(out->getLength(), 4);
    EXPECT_EQ(out->getTextCodePage(), String("xyz!"));

    P<CStringOutStream> utf8 = newObject<CStringOutStream>(2);
    utf8->write("\xC3\xA4\xE2\x82\xAC", 5);
    String text = utf8->getTextUTF8();
    EXPECT_EQ(text, String(u"\u00e4\u20ac"));
}

}  // namespace
}  // namespace peru
