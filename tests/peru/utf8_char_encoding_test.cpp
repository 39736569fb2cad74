// Tests of the UTF-8 codec and encoding: strict decoding, the skipping rules
// and backward decoding.
#include "peru/utf8_char_encoding.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/char_encodings.h"
#include "peru/utf8_codec.h"

namespace peru {
namespace {

struct SDecodeCase {
    std::string bytes;
    int next;  // position after the character, -1 when invalid
    uint32_t codePoint;
};

// A character is accepted in its shortest encoding alone: 0x41 as one byte is fine, while C1 81
// would carry the same value in two and is refused. For E0 A4 85 the payload bits give (0x24 << 6)
// + 5 = 0x905.
TEST(CUTF8CharEncodingTest, StrictDecoderAcceptsShortestFormsOnly) {
    const SDecodeCase cases[] = {
        {"\x41", 1, 0x41},
        {"\xE0\xA4\x85", 3, 0x905},
        {"\xF0\x9F\x98\x80", 4, 0x1F600},
        {"\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
        {"\xED\xA0\x80", 3, 0xD800},  // surrogates decode like any value
        {std::string("\xC0\x80", 2), -1, 0},
        {"\xC1\x81", -1, 0},
        {"\xE0\x80\x80", -1, 0},
        {"\xF0\x80\x80\x80", -1, 0},
        {"\xF4\x90\x80\x80", -1, 0},  // above U+10FFFF
        {"\x80", -1, 0},
        {"\xF8\x88\x80\x80\x80", -1, 0},
        {"\xE0\xA4", -1, 0},      // truncated
        {"\xE0\x41\x85", -1, 0},  // not a continuation byte
    };
    const P<ICharEncoding>& utf8 = getUTF8Encoding();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const SDecodeCase& c = cases[i];
        uint32_t codePoint = 0;
        int length = static_cast<int>(c.bytes.size());
        EXPECT_EQ(utf8->decodeNext(codePoint, c.bytes.data(), length, 0), c.next);
        if (c.next >= 0) {
            EXPECT_EQ(codePoint, c.codePoint);
            // Decoding starts at byte 0, so the position after the character equals its size.
            EXPECT_EQ(utf8->getCharSize(c.bytes.data(), length, 0), c.next);
            // Backward decoding finds the same character.
            EXPECT_EQ(utf8->decodePrevious(codePoint, c.bytes.data(), length, c.next), 0);
            EXPECT_EQ(codePoint, c.codePoint);
        } else {
            EXPECT_EQ(utf8->getCharSize(c.bytes.data(), length, 0), -1);
        }
    }
}

TEST(CUTF8CharEncodingTest, SkipsInvalidBytesWhenScanning) {
    // The byte 0xFF cannot occur in UTF-8, so it stands for a gap between two valid characters.
    const char text[] = "\x41\xFF\x42";
    const P<ICharEncoding>& utf8 = getUTF8Encoding();
    EXPECT_EQ(utf8->countChars(text, 3, 0), 2);
    uint32_t codePoint = 0;
    // Starting on the invalid byte, the scan moves on to "B" at byte 2 and answers the position
    // after it. findNextValid() answers the start of that same character instead.
    EXPECT_EQ(utf8->decodeNextValid(codePoint, text, 3, 1), 3);
    EXPECT_EQ(codePoint, 0x42u);
    EXPECT_EQ(utf8->findNextValid(text, 3, 1), 2);
    // An index equal to the number of characters is allowed and gives the end of the text; one
    // more gives -1.
    EXPECT_EQ(utf8->getByteOffsetOfChar(text, 3, 2), 3);
    EXPECT_EQ(utf8->getByteOffsetOfChar(text, 3, 3), -1);

    uint32_t points[4];
    int positions[4];
    int count = 0;
    EXPECT_EQ(utf8->decodeManyForward(points, 4, count, text, 3, 0, positions), 3);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(positions[1], 1);  // where the decoding of the second character began
    EXPECT_EQ(points[1], 0x42u);

    // Results come in reading direction, last character first. Going backward, the recorded
    // position is the character's own first byte (2 for "B"), whereas the forward call recorded 1,
    // before the skipped byte.
    EXPECT_EQ(utf8->decodeManyBackward(points, 4, count, text, 3, 3, positions), 0);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(points[0], 0x42u);
    EXPECT_EQ(positions[0], 2);
    EXPECT_EQ(points[1], 0x41u);
}

// Both directions must agree on which bytes are no characters, or a caret moving back would stop
// at other places than one moving forward. The literal is written in pieces because "a" and "b"
// are hex digits and would otherwise be read as part of the escape before them.
TEST(CUTF8CharEncodingTest, BackwardDecodingSkipsWhatForwardDecodingSkips) {
    // Stray continuation bytes after a valid sequence, a truncated sequence
    // at the end and an overlong form in the middle.
    const std::string text = "\xC3\xA9\xA9"
                             "a\xC0\x80"
                             "b\xE0\xA4";
    const P<ICharEncoding>& utf8 = getUTF8Encoding();
    int length = static_cast<int>(text.size());
    uint32_t codePoint = 0;
    std::vector<uint32_t> backward;
    for (int position = length;
         (position = utf8->decodePreviousValid(codePoint, text.data(), length, position)) >= 0;)
        backward.push_back(codePoint);
    // The bytes C3 A9 give 0xE9; the second A9 belongs to nothing. The "b" sits at byte 6, in
    // front of the truncated E0 A4, and that is where the backward search from the end arrives.
    EXPECT_EQ(backward, (std::vector<uint32_t>{'b', 'a', 0xE9}));
    EXPECT_EQ(utf8->countChars(text.data(), length, 0), 3);
    EXPECT_EQ(utf8->findPreviousValid(text.data(), length, length), 6);
    // Strict: nothing valid ends exactly at the end.
    EXPECT_EQ(utf8->decodePrevious(codePoint, text.data(), length, length), -1);
}

TEST(CUTF8CharEncodingTest, EncodesOnlyWhatFits) {
    char buffer[8] = {};
    // U+10000 needs four bytes. When it does not fit, the start position comes back unchanged,
    // which is how a caller notices the failure.
    EXPECT_EQ(utf8Encode(0x10000, buffer, 3, 0), 0);
    // The length is that of the whole buffer, not of the room left: from position 4 the four bytes
    // fit exactly and end at 8.
    EXPECT_EQ(utf8Encode(0x10000, buffer, 8, 4), 8);
    EXPECT_EQ(std::string(buffer + 4, 4), "\xF0\x90\x80\x80");
    EXPECT_EQ(utf8Encode(0x110000, buffer, 8, 0), 0);
    // A negative start is handed back as it is, and nothing is written.
    EXPECT_EQ(utf8Encode(0x41, buffer, 8, -1), -1);
}

TEST(CUTF8CharEncodingTest, SequenceLengthFollowsTheFirstByte) {
    // The pairs are the two ends of each range of first bytes. The length says nothing about
    // validity: 0xC0 answers 2 and 0xF7 answers 4, although the strict decoder accepts no sequence
    // that begins with either.
    const std::pair<uint8_t, int> cases[] = {{0x00, 1}, {0x7F, 1}, {0x80, -1}, {0xBF, -1},
                                             {0xC0, 2}, {0xDF, 2}, {0xE0, 3},  {0xEF, 3},
                                             {0xF0, 4}, {0xF7, 4}, {0xF8, -1}, {0xFF, -1}};
    for (const auto& [byte, length] : cases)
        EXPECT_EQ(utf8SequenceLength(byte), length) << int(byte);
}

TEST(CUTF8CharEncodingTest, OutOfRangePositionsReadNothing) {
    const char text[] = "abc";
    const P<ICharEncoding>& utf8 = getUTF8Encoding();
    uint32_t codePoint = 0;
    // Positions before the start or past the end answer -1 from the functions that return a
    // position, and a count of 0 from countChars().
    EXPECT_EQ(utf8->decodeNextValid(codePoint, text, 3, -5), -1);
    EXPECT_EQ(utf8->decodeNextValid(codePoint, text, 3, 7), -1);
    EXPECT_EQ(utf8->decodePreviousValid(codePoint, text, 3, 9), -1);
    EXPECT_EQ(utf8->countChars(text, 3, -2), 0);
    EXPECT_EQ(utf8->getByteOffsetOfChar(text, 3, -2), -1);
}

}  // namespace
}  // namespace peru
