// Tests of the UTF-16 encoding: surrogate pairs, lone surrogates and odd
// buffers.
#include "peru/utf16_char_encoding.h"

#include <vector>

#include <gtest/gtest.h>

#include "peru/char_encodings.h"

namespace peru {
namespace {

TEST(CUTF16CharEncodingTest, DecodesPairsAndRefusesLoneSurrogatesForward) {
    // The pair stands for 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    const char16_t pair[] = {0xD83D, 0xDE00};
    const char16_t loneLow[] = {0xDE00, 0x41};
    const char16_t loneHigh[] = {0xD83D, 0x41};
    const P<ICharEncoding>& utf16 = getUTF16Encoding();
    uint32_t codePoint = 0;
    // Length and position count bytes, not 16-bit units. The result is the position after the
    // character, or -1 when none can be decoded there.
    EXPECT_EQ(utf16->decodeNext(codePoint, pair, 4, 0), 4);
    EXPECT_EQ(codePoint, 0x1F600u);
    EXPECT_EQ(utf16->decodeNext(codePoint, pair, 2, 0), -1);  // pair cut by the length
    EXPECT_EQ(utf16->decodeNext(codePoint, loneLow, 4, 0), -1);
    EXPECT_EQ(utf16->decodeNext(codePoint, loneHigh, 4, 0), -1);
    // The scanning variant steps over the lone surrogate's two bytes, decodes "A" at byte 2 and
    // answers the position after it.
    EXPECT_EQ(utf16->decodeNextValid(codePoint, loneHigh, 4, 0), 4);
    EXPECT_EQ(codePoint, 0x41u);
}

TEST(CUTF16CharEncodingTest, LoneHighSurrogateBeforePosition) {
    const char16_t text[] = {0x41, 0xD83D};
    const P<ICharEncoding>& utf16 = getUTF16Encoding();
    uint32_t codePoint = 0;
    // The strict decoder takes it as a character; scanning skips it.
    EXPECT_EQ(utf16->decodePrevious(codePoint, text, 4, 4), 2);
    EXPECT_EQ(codePoint, 0xD83Du);
    EXPECT_EQ(utf16->decodePreviousValid(codePoint, text, 4, 4), 0);
    EXPECT_EQ(codePoint, 0x41u);
}

TEST(CUTF16CharEncodingTest, EncodesPairsAndNeverSurrogates) {
    const P<ICharEncoding>& utf16 = getUTF16Encoding();
    char16_t buffer[2] = {};
    EXPECT_EQ(utf16->encodeChar(0x1F600, buffer, 2, 0), 0);  // needs 4 bytes
    EXPECT_EQ(utf16->encodeChar(0x1F600, buffer, 4, 0), 4);
    EXPECT_EQ(buffer[0], 0xD83D);
    EXPECT_EQ(buffer[1], 0xDE00);
    // There is room for both values, so the unchanged position comes from the value itself: a
    // surrogate, then a number above U+10FFFF.
    EXPECT_EQ(utf16->encodeChar(0xDC00, buffer, 4, 0), 0);
    EXPECT_EQ(utf16->encodeChar(0x110000, buffer, 4, 0), 0);
}

TEST(CUTF16CharEncodingTest, OddLengthsNeverSplitAUnit) {
    const char16_t text[] = {0x41, 0x42, 0x43};
    const P<ICharEncoding>& utf16 = getUTF16Encoding();
    uint32_t codePoint = 0;
    // Five bytes hold two whole units and half of a third. The half is neither counted nor
    // decoded, so going backward from byte 5 finds "B" at byte 2.
    EXPECT_EQ(utf16->countChars(text, 5, 0), 2);
    EXPECT_EQ(utf16->decodePreviousValid(codePoint, text, 5, 5), 2);
    EXPECT_EQ(codePoint, 0x42u);
    // The terminator is not included: three units of two bytes each.
    EXPECT_EQ(utf16->getTerminatedByteLength(u"abc"), 6);
}

}  // namespace
}  // namespace peru
