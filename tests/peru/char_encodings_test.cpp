// Tests of the five encoding objects together: identities, sizes, and
// conversions checked against byte fixtures written by Python's codecs
// (tests/data/peru/make_encoding_fixtures.py).
#include "peru/char_encodings.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/method_not_implemented_error.h"
#include "peru/string.h"
#include "support/string_printer.h"
#include "support/string_samples.h"

namespace peru {
namespace char_encodings_test {
namespace {

using testing::bytesOf;
using testing::codePointsOf;
using testing::readFixture;

TEST(CharEncodingsTest, IdentitiesOfTheFiveEncodings) {
    struct SCase {
        const P<ICharEncoding>& encoding;
        const char* id;
        const char* name;
        int maxCharSize;
        bool backward;
    };
    const SCase cases[] = {
        {getUTF8Encoding(), "UTF8", "UTF-8", 4, true},
        {getUTF16Encoding(), "UF16", "UTF-16", 4, true},
        {getUTF32Encoding(), "UF32", "UTF-32", 4, true},
        {getCodePageEncoding(), "CDPG", "CodePage", 4, false},
        {getLatin1Encoding(), "LAT1", "Latin-1", 1, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The id holds four characters in memory order, so on a little-endian machine "UTF8" is
        // the number 0x38465455. Comparing the raw bytes shows the characters themselves.
        uint32_t id = c.encoding->getId();
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&id), 4), c.id);
        EXPECT_STREQ(c.encoding->getName(), c.name);
        EXPECT_EQ(c.encoding->getMaxCharSize(), c.maxCharSize);
        EXPECT_EQ(c.encoding->canDecodeBackward(), c.backward);
    }
    // Repeated calls give the same object, so two encodings can be compared by pointer.
    EXPECT_EQ(getUTF8Encoding().get(), getUTF8Encoding().get());
}

TEST(CharEncodingsTest, EncodedSizes) {
    struct SCase {
        uint32_t codePoint;
        int utf8, utf16, utf32, codePage, latin1;
    };
    // A size of 0 means that the encoding has no form for the value. The lone surrogate 0xD800 has
    // none in UTF-16 but takes 3 bytes in UTF-8. For 0x110000, past the last code point, UTF-32
    // still says 4 and Latin-1 still says 1, so a size above 0 does not prove the value valid.
    const SCase cases[] = {
        {0x41, 1, 2, 4, 1, 1},   {0xE9, 2, 2, 4, 2, 1},    {0x20AC, 3, 2, 4, 3, 1},
        {0xD800, 3, 0, 4, 3, 1}, {0x1F600, 4, 4, 4, 4, 1}, {0x110000, 0, 0, 4, 0, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.codePoint);
        EXPECT_EQ(getUTF8Encoding()->getEncodedSize(c.codePoint), c.utf8);
        EXPECT_EQ(getUTF16Encoding()->getEncodedSize(c.codePoint), c.utf16);
        EXPECT_EQ(getUTF32Encoding()->getEncodedSize(c.codePoint), c.utf32);
        EXPECT_EQ(getCodePageEncoding()->getEncodedSize(c.codePoint), c.codePage);
        EXPECT_EQ(getLatin1Encoding()->getEncodedSize(c.codePoint), c.latin1);
    }
}

TEST(CharEncodingsTest, RoundTripsAtTheRangeLimits) {
    // Each pair of neighbours straddles a change of length: UTF-8 grows at 0x80, 0x800 and
    // 0x10000, and UTF-16 turns to surrogate pairs at 0x10000.
    const uint32_t points[] = {0x0, 0x7F, 0x80, 0x7FF, 0x800, 0xFFFF, 0x10000, 0x10FFFF};
    // Latin-1 is left out because it cannot hold most of these points and would not give them
    // back.
    for (const P<ICharEncoding>* encoding :
         {&getUTF8Encoding(), &getUTF16Encoding(), &getUTF32Encoding(), &getCodePageEncoding()}) {
        for (uint32_t point : points) {
            SCOPED_TRACE(std::string((*encoding)->getName()) + " " + std::to_string(point));
            uint8_t buffer[4] = {};
            // encodeChar returns the position after the character, not a byte count. The two agree
            // here only because writing starts at 0, and decodeNext must end at the same position.
            int end = (*encoding)->encodeChar(point, buffer, 4, 0);
            EXPECT_EQ(end, (*encoding)->getEncodedSize(point));
            uint32_t decoded = 0;
            EXPECT_EQ((*encoding)->decodeNext(decoded, buffer, end, 0), end);
            EXPECT_EQ(decoded, point);
        }
    }
}

TEST(CharEncodingsTest, Latin1WritesAQuestionMarkForWhatItCannotHold) {
    // One byte is enough for any character here, since the replacement mark is a single byte as
    // well.
    char buffer[1] = {};
    EXPECT_EQ(getLatin1Encoding()->encodeChar(0x20AC, buffer, 1, 0), 1);
    EXPECT_EQ(buffer[0], '?');
}

TEST(CharEncodingsTest, CodePageCannotDecodeBackward) {
    const char text[] = "ab";
    uint32_t codePoint = 0;
    const P<ICharEncoding>& codePage = getCodePageEncoding();
    EXPECT_THROW(codePage->decodePreviousValid(codePoint, text, 2, 2), CMethodNotImplementedError);
    EXPECT_THROW(codePage->findPreviousValid(text, 2, 2), CMethodNotImplementedError);
    // The character index comes first and the byte index second. Both are 2 because each character
    // of this text takes one byte.
    SStringPosition end(2, 2);
    // The error also reaches callers of the string itself, so a loop that walks backward has to
    // expect it for code page text.
    EXPECT_THROW(String("ab")->getPreviousChar(end), CMethodNotImplementedError);
}

/// The sample text read from each fixture converts to every other fixture.
TEST(CharEncodingsTest, ConversionsMatchAnOutsideEncoder) {
    std::string utf8 = readFixture("sample.utf8");
    std::string utf16 = readFixture("sample.utf16le");
    std::string utf32 = readFixture("sample.utf32le");
    std::string latin1 = readFixture("sample.latin1");
    ASSERT_FALSE(utf8.empty());
    // The same text enters in four encodings. The code page string is built from the UTF-8 bytes
    // and must give them back, so the test expects the code page to be UTF-8. UTF-16 and UTF-32
    // lengths count units, hence the divisions by 2 and 4.
    const String sources[] = {
        String::fromUTF8(utf8.data(), static_cast<int>(utf8.size())),
        String::fromCodePage(utf8.data(), static_cast<int>(utf8.size())),
        String::fromUTF16(reinterpret_cast<const char16_t*>(utf16.data()),
                          static_cast<int>(utf16.size() / 2)),
        String::fromUTF32(reinterpret_cast<const uint32_t*>(utf32.data()),
                          static_cast<int>(utf32.size() / 4)),
    };
    for (const String& source : sources) {
        SCOPED_TRACE(testing::encodingName(source->getEncodingId()));
        // The length counts characters, so it is the same for all four sources although their byte
        // lengths differ.
        EXPECT_EQ(source->getLength(), 11);
        EXPECT_EQ(bytesOf(source.toUTF8()), utf8);
        EXPECT_EQ(bytesOf(source.toCodePage()), utf8);
        EXPECT_EQ(bytesOf(source.toUTF16()), utf16);
        EXPECT_EQ(bytesOf(source.toLatin1()), latin1);
        // Latin-1 may have lost characters to question marks, so the way back is compared with the
        // Latin-1 fixture and not with the UTF-8 one.
        EXPECT_EQ(bytesOf(source.toLatin1().toUTF8()),
                  bytesOf(String::fromLatin1(latin1.data(), -1).toUTF8()));
    }
}

// Expects whole 4-byte units in the machine's own byte order. Copying avoids reading the string's
// bytes through a pointer to a wider type.
std::vector<uint32_t> unitsOf(const std::string& utf32) {
    std::vector<uint32_t> points(utf32.size() / 4);
    std::memcpy(points.data(), utf32.data(), utf32.size());
    return points;
}

/// Malformed input decodes to the characters Python's decoder keeps when it
/// ignores errors, read forward and backward alike.
TEST(CharEncodingsTest, MalformedInputSkipsLikeAnOutsideDecoder) {
    std::string utf8 = readFixture("malformed.utf8");
    std::string utf16 = readFixture("malformed.utf16le");
    const std::pair<String, std::vector<uint32_t>> cases[] = {
        {String::fromUTF8(utf8.data(), static_cast<int>(utf8.size())),
         unitsOf(readFixture("malformed.utf8.utf32le"))},
        {String::fromUTF16(reinterpret_cast<const char16_t*>(utf16.data()),
                           static_cast<int>(utf16.size() / 2)),
         unitsOf(readFixture("malformed.utf16le.utf32le"))},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(testing::encodingName(text->getEncodingId()));
        // Stops an empty fixture from passing as a match between two empty lists.
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(codePointsOf(text), expected);
        std::vector<uint32_t> backward;
        // Starts just behind the last character. Each call of getPreviousChar moves the position
        // back and returns the character it passed, and inserting at the front restores reading
        // order.
        SStringPosition position(text->getLength(), text->getByteLength());
        while (position.charIndex > 0)
            backward.insert(backward.begin(), text->getPreviousChar(position));
        EXPECT_EQ(backward, expected);
        // Both indices must reach 0 together, which shows that the character count and the byte
        // offsets agree even with malformed bytes in between.
        EXPECT_EQ(position, SStringPosition(0, 0));
    }
}

}  // namespace
}  // namespace char_encodings_test
}  // namespace peru
