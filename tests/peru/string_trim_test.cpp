// Tests of trimming by a character and by a character set.
#include <string>

#include <gtest/gtest.h>

#include "peru/string.h"
#include "peru/string_slice.h"
#include "support/string_printer.h"
#include "support/string_samples.h"

namespace peru {
namespace string_trim_test {
namespace {

using testing::allEncodingIds;
using testing::encodingName;
using testing::inEncoding;

TEST(CStringTrimTest, TrimsByACharacter) {
    struct SCase {
        const char* text;
        const char* trimmed;
        const char* start;
        const char* end;
    };
    const SCase cases[] = {
        {"  a ", "a", "a ", "  a"},
        {"xxaxx", "xxaxx", "xxaxx", "xxaxx"},  // trims ' ' only
        {"a b", "a b", "a b", "a b"},
        {"\xC3\xA9 ", "\xC3\xA9", "\xC3\xA9 ", "\xC3\xA9"},
    };
    for (uint32_t id : allEncodingIds()) {
        for (const SCase& c : cases) {
            SCOPED_TRACE(encodingName(id) + " '" + c.text + "'");
            String text = inEncoding(c.text, id);
            String trimmed = text->trim(uint32_t(' '));
            EXPECT_EQ(trimmed, String::fromUTF8(c.trimmed, -1));
            // The result is a slice even when nothing was trimmed, as with "a b"; callers can't
            // rely on getting the original object back.
            EXPECT_EQ(typeid(*trimmed.get()), typeid(CStringSlice));
            EXPECT_EQ(String(text->trimStart(uint32_t(' '))), String::fromUTF8(c.start, -1));
            EXPECT_EQ(String(text->trimEnd(uint32_t(' '))), String::fromUTF8(c.end, -1));
        }
        SCOPED_TRACE(encodingName(id));
        String xs = inEncoding("xxaxx", id);
        // Trimming stops at the first other character, so the run of x on the far side of the a
        // stays.
        EXPECT_EQ(String(xs->trimStart(uint32_t('x'))), String("axx"));
        EXPECT_EQ(String(xs->trimEnd(uint32_t('x'))), String("xxa"));
        // The passed letter and the text are both folded: 'A' removes a and A from both ends until
        // the b stops it.
        EXPECT_EQ(String(inEncoding("aAbAa", id)->trimIgnoreCase(uint32_t('A'))), String("b"));
        EXPECT_EQ(String(inEncoding("aAbAa", id)->trimStartIgnoreCase(uint32_t('a'))),
                  String("bAa"));
        EXPECT_EQ(String(inEncoding("aAbAa", id)->trimEndIgnoreCase(uint32_t('a'))), String("aAb"));
    }
}

TEST(CStringTrimTest, NothingLeftGivesAnEmptyLatin1String) {
    for (uint32_t id : allEncodingIds()) {
        SCOPED_TRACE(encodingName(id));
        for (const char* text : {"   ", ""}) {
            // Covers both a text trimmed away completely and one that was empty from the start;
            // the two must give the same kind of result.
            P<IString> trimmed = inEncoding(text, id)->trim(uint32_t(' '));
            EXPECT_EQ(trimmed->getLength(), 0);
            EXPECT_FALSE(trimmed->isNull());
            // Sets this result apart from the shared empty string, which is zero-terminated; code
            // that needs a terminator can't use it directly.
            EXPECT_FALSE(trimmed->isZeroTerminated());
            // The encoding is Latin-1 whatever the source was, so a caller must not assume that
            // trimming keeps the encoding.
            EXPECT_EQ(trimmed->getEncodingId(), kLatin1EncodingId);
            EXPECT_EQ(inEncoding(text, id)->trimEnd(uint32_t(' '))->getLength(), 0);
        }
    }
}

TEST(CStringTrimTest, TrimsByASet) {
    for (uint32_t id : allEncodingIds()) {
        SCOPED_TRACE(encodingName(id));
        String text = inEncoding(" \t,a b,\t ", id);
        TCharSet<char16_t> wide(u" \t,");
        EXPECT_EQ(String(text->trim(&wide)), String("a b"));
        // The zero that ends the literal is not counted as a member.
        EXPECT_EQ(wide.count, 3);
        // This array has no closing zero, so its length is passed. The comma is not in the set,
        // and trimming at the start therefore stops right at it.
        const unsigned char bytes[] = {' ', '\t'};
        TCharSet<unsigned char> latin1(bytes, 2);
        EXPECT_EQ(String(text->trimStart(&latin1)), String(",a b,\t "));
        // Here the closing 0 ends the set, so no length is needed.
        const uint32_t points[] = {' ', '\t', ',', 0};
        TCharSet<uint32_t> utf32(points);
        EXPECT_EQ(String(text->trimEnd(&utf32)), String(" \t,a b"));
        TCharSet<char16_t> letters(u"XY");
        // The set holds only capitals, yet x, Y and y all go, because case is ignored for both the
        // set and the text.
        EXPECT_EQ(String(inEncoding("xaYy", id)->trimIgnoreCase(&letters)), String("a"));
        EXPECT_EQ(inEncoding("xy", id)->trimIgnoreCase(&letters)->getLength(), 0);
    }
}

}  // namespace
}  // namespace string_trim_test
}  // namespace peru
