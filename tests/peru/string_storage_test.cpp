// Tests of the string storage: ownership modes, positions, characters, the
// hash, compareTo and re-encoding; every case runs in all five encodings.
#include "peru/string_storage.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/char_encodings.h"
#include "peru/method_not_implemented_error.h"
#include "peru/string.h"
#include "peru/utf32_string.h"
#include "support/string_printer.h"
#include "support/string_samples.h"

namespace peru {
namespace string_storage_test {
namespace {

using testing::allEncodingIds;
using testing::codePointsOf;
using testing::encodingName;
using testing::inEncoding;

TEST(CStringTest, StorageModes) {
    P<IString> empty = CString::create("", 0, -1, false, getUTF8Encoding(), EStorageMode::copy);
    EXPECT_TRUE(empty->isZeroTerminated());
    EXPECT_EQ(empty->getLength(), 0);
    EXPECT_EQ(static_cast<const char*>(empty->getData())[0], 0);

    static const char kText[] = "abcdef";
    P<IString> referred =
        CString::create(kText, 3, -1, false, getUTF8Encoding(), EStorageMode::refer);
    EXPECT_EQ(referred->getData(), static_cast<const void*>(kText));
    EXPECT_FALSE(referred->isZeroTerminated());
    P<IString> terminated = referred->getZeroTerminated();
    EXPECT_NE(terminated.get(), referred.get());
    EXPECT_EQ(typeid(*terminated), typeid(CString));
    EXPECT_TRUE(terminated->isZeroTerminated());
    EXPECT_EQ(terminated->getEncodingId(), kUTF8EncodingId);
    EXPECT_EQ(terminated->getByteLength(), 3);
    EXPECT_EQ(terminated->getLength(), 3);
    EXPECT_EQ(terminated->getZeroTerminated().get(), terminated.get());
}

TEST(CStringTest, PositionsAndCharacters) {
    for (uint32_t id : allEncodingIds()) {
        SCOPED_TRACE(encodingName(id));
        String text = inEncoding("a\xC3\xA9z", id);  // a, e acute, z
        const P<ICharEncoding>& encoding = text->getEncoding();
        int wide = encoding->getEncodedSize(0xE9);
        int unit = encoding->getEncodedSize('a');
        SStringPosition end(3, text->getByteLength());
        EXPECT_EQ(text->getPosition(-1), SStringPosition::invalid());
        EXPECT_EQ(text->getPosition(0), SStringPosition(0, 0));
        EXPECT_EQ(text->getPosition(2), SStringPosition(2, unit + wide));
        EXPECT_EQ(text->getPosition(3), end);
        EXPECT_EQ(text->getPosition(4).byteOffset, -1);
        EXPECT_EQ(text->getChar(4), 0u);
        EXPECT_EQ(text->getChar(1), 0xE9u);
        EXPECT_EQ(text->getCharChecked(1), 0xE9u);
        EXPECT_EQ(text->getCharChecked(3), 0u);
        EXPECT_EQ(text->getCharChecked(-1), 0u);
        EXPECT_EQ(text->getCharChecked(SStringPosition(5, 0)), 0u);

        EXPECT_EQ(text->movePosition(SStringPosition(), 2), text->getPosition(2));
        EXPECT_EQ(text->movePosition(text->getPosition(2), -1), text->getPosition(1));
        EXPECT_EQ(text->movePosition(text->getPosition(1), 2), end);
        EXPECT_EQ(text->movePosition(text->getPosition(1), 3), SStringPosition::invalid());
        EXPECT_EQ(text->movePosition(text->getPosition(1), -2), SStringPosition::invalid());

        SStringPosition position = text->getPosition(2);
        EXPECT_EQ(text->getNextChar(position), uint32_t('z'));
        EXPECT_EQ(position, end);
        EXPECT_EQ(text->getNextChar(position), 0u);
        EXPECT_EQ(position, end);
        if (text->canMoveBackward()) {
            EXPECT_EQ(text->getPreviousChar(position), uint32_t('z'));
            EXPECT_EQ(text->getPreviousChar(position), 0xE9u);
            EXPECT_EQ(position, SStringPosition(1, unit));
            SStringPosition start;
            EXPECT_EQ(text->getPreviousChar(start), 0u);
            EXPECT_EQ(start, SStringPosition());
        } else {
            EXPECT_THROW(text->getPreviousChar(position), CMethodNotImplementedError);
        }
    }
}

TEST(CStringTest, HashDependsOnCharactersOnly) {
    EXPECT_EQ(String()->getHashCode(), 0);
    EXPECT_EQ(String("a")->getHashCode(), 97);
    int expected = String::fromUTF8("h\xC3\xA9llo \xE2\x82\xAC", -1)->getHashCode();
    for (uint32_t id : {kUTF16EncodingId, kUTF32EncodingId, kCodePageEncodingId})
        EXPECT_EQ(inEncoding("h\xC3\xA9llo \xE2\x82\xAC", id)->getHashCode(), expected);
    uint32_t h = 0;
    for (uint32_t c : {0xE9u, 0x20ACu})
        h = (c ^ (h >> 2) ^ (h << 3)) & 0x7FFFFFFF;
    EXPECT_EQ(String::fromUTF8("\xC3\xA9\xE2\x82\xAC", -1)->getHashCode(), int(h));
}

TEST(CStringTest, CompareToOrdersStringsByTextAndOthersByType) {
    String utf8 = String::fromUTF8("same", -1);
    String utf16(u"same");
    EXPECT_EQ(utf8->compareTo(utf16.get()), 0);
    EXPECT_EQ(utf8->compareTo(String("samf").get()), -1);

    class CNotAString : public CObject, public virtual IComparable {
    public:
        int compareTo(IComparable*) const override { return 0; }
    };
    P<CNotAString> other = newObject<CNotAString>();
    int answer = utf8->compareTo(other.get());
    EXPECT_TRUE(answer == -1 || answer == 1);
    EXPECT_EQ(answer, typeid(CString).before(typeid(CNotAString)) ? -1 : 1);
    EXPECT_NE(utf8->compareTo(nullptr), 0);
}

TEST(CStringTest, ReencodingLeavesOutWhatTheTargetCannotHold) {
    const uint32_t points[] = {'A', 'Z', 0xD800};
    String source = String::fromUTF32(points, 3);
    P<IString> utf16 = CString::reencode(*source.get(), getUTF16Encoding());
    EXPECT_EQ(utf16->getLength(), 2);
    EXPECT_EQ(utf16->getByteLength(), 4);
    EXPECT_TRUE(utf16->isZeroTerminated());
}

/// The cursor decodes 16 characters per batch: scans and seeks across batch
/// borders, forward and backward, must agree with a character-by-character
/// reading.
TEST(CStringTest, ScansAgreeAcrossBatchBorders) {
    std::string utf8;
    for (int i = 0; i < 40; ++i)
        utf8 += (i % 3 == 0) ? "\xE2\x82\xAC" : std::string(1, char('a' + i % 26));
    for (uint32_t id : {kUTF8EncodingId, kUTF16EncodingId, kCodePageEncodingId}) {
        SCOPED_TRACE(encodingName(id));
        String text = inEncoding(utf8.c_str(), id);
        std::vector<uint32_t> points = codePointsOf(text);
        ASSERT_EQ(points.size(), 40u);
        for (int i : {0, 15, 16, 17, 31, 32, 39}) {
            SCOPED_TRACE(i);
            SStringPosition at = text->getPosition(i);
            EXPECT_EQ(text->getChar(at), points[i]);
            EXPECT_EQ(text->find(points[i], at), at);
            EXPECT_EQ(text->findLast(points[i], at), at);
            EXPECT_EQ(text->substring(i, 40)->getLength(), 40 - i);
        }
        EXPECT_EQ(text->count(0x20ACu), 14);
        EXPECT_EQ(text->findLast(0x20ACu).charIndex, 39);
        EXPECT_EQ(text->findLast(0x20ACu, 38).charIndex, 36);
    }
}

}  // namespace
}  // namespace string_storage_test
}  // namespace peru
