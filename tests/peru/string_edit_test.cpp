// Tests of the building operations: append, prepend, replaceRange, the
// replace family, the case conversions and the switch to UTF-8.
#include <string>

#include <gtest/gtest.h>

#include "peru/case_tables.h"
#include "peru/object_error.h"
#include "peru/string.h"
#include "support/string_printer.h"
#include "support/string_samples.h"

namespace peru {
namespace string_edit_test {
namespace {

using testing::allEncodingIds;
using testing::bytesOf;
using testing::codePointsOf;
using testing::encodingName;
using testing::forEachForm;
using testing::inEncoding;

String utf8(const char* text) {
    return String::fromUTF8(text, -1);
}

/// Checks a result: its text, that it is a new terminated string in
/// `encoding`, and that its lengths agree with its bytes.
void expectBuilt(const String& result, const char* expected, uint32_t encoding) {
    EXPECT_EQ(result, utf8(expected));
    EXPECT_EQ(result->getEncodingId(), encoding);
    EXPECT_TRUE(result->isZeroTerminated());
    EXPECT_EQ(result->getLength(),
              result->getEncoding()->countChars(result->getData(), result->getByteLength(), 0));
}

TEST(CStringEditTest, ReplaceRangeAppendAndPrepend) {
    struct SCase {
        int start;
        int count;
        const char* text;
        const char* expected;
    };
    const SCase cases[] = {
        {1, 1, "X", "aXc"},
        {1, -1, "X", "aX"},
        {3, 0, "d", "abcd"},
        {0, 0, "", "abc"},
        {0, 3, "", ""},
        {1, 1, "\xC3\xA9\xC3\xA9",
         "a\xC3\xA9\xC3\xA9"
         "c"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + "," + std::to_string(c.count) + "," + c.text);
        forEachForm("abc", c.text, [&](const String& self, auto text) {
            uint32_t id = self->getEncodingId();
            expectBuilt(self->replaceRange(c.start, c.count, text), c.expected, id);
            expectBuilt(self->replaceRange(self->getPosition(c.start), c.count, text), c.expected,
                        id);
        });
    }
    forEachForm("b\xC3\xA9", "\xC3\xA0", [](const String& self, auto text) {
        uint32_t id = self->getEncodingId();
        expectBuilt(self->append(text), "b\xC3\xA9\xC3\xA0", id);
        expectBuilt(self->prepend(text),
                    "\xC3\xA0"
                    "b\xC3\xA9",
                    id);
    });
    // Appending nothing still answers a new string.
    String text("abc");
    P<IString> same = text->append("");
    EXPECT_NE(same.get(), text.get());
    EXPECT_EQ(String(same), text);
}

TEST(CStringEditTest, RangesOutsideTheStringAreRefused) {
    String text("abc");
    EXPECT_THROW(text->replaceRange(-1, 1, "x"), CInvalidArgError);
    EXPECT_THROW(text->replaceRange(4, 0, "x"), CInvalidArgError);
    EXPECT_THROW(text->replaceRange(2, 2, "x"), CInvalidArgError);
    EXPECT_THROW(text->replaceRange(1, -2, "x"), CInvalidArgError);
    EXPECT_THROW(text->replaceRange(SStringPosition(1, 7), 0, "x"), CInvalidArgError);
}

TEST(CStringEditTest, TextTheEncodingCannotHoldSwitchesToUTF8) {
    // Latin-1 cannot hold the euro sign: the result is UTF-8, not "?".
    String latin1 = String::fromLatin1("caf\xE9", -1);
    expectBuilt(latin1->append(u"\u20ac"), "caf\xC3\xA9\xE2\x82\xAC", kUTF8EncodingId);
    expectBuilt(latin1->replace(uint32_t(0xE9), uint32_t(0x20AC)), "caf\xE2\x82\xAC",
                kUTF8EncodingId);
    expectBuilt(latin1->replaceRange(0, 1, u"\u0106"),
                "\xC4\x86"
                "af\xC3\xA9",
                kUTF8EncodingId);
    // A trimmed-away Latin-1 string still takes any text.
    expectBuilt(String(" ")->trim(uint32_t(' '))->append(u"\u20ac"), "\xE2\x82\xAC",
                kUTF8EncodingId);
    // UTF-16 cannot hold a surrogate code point; UTF-8 can.
    const uint32_t surrogate[] = {0xD800, 0};
    String withSurrogate = String::fromUTF32(surrogate, 1);
    P<IString> appended = String(u"a")->append(withSurrogate.get());
    EXPECT_EQ(appended->getEncodingId(), kUTF8EncodingId);
    EXPECT_EQ(codePointsOf(appended), (std::vector<uint32_t>{'a', 0xD800}));
    // Nothing can hold a value above U+10FFFF: it is left out.
    const uint32_t huge[] = {'x', 0x110000, 'y'};
    P<IString> dropped = String(u"a")->append(String::fromUTF32(huge, 3).get());
    EXPECT_EQ(String(dropped), String("axy"));
    EXPECT_EQ(dropped->getLength(), 3);
}

TEST(CStringEditTest, ReplaceEveryNonOverlappingMatch) {
    struct SCase {
        const char* self;
        const char* find;
        const char* replacement;
        const char* expected;
    };
    const SCase cases[] = {
        {"aaa", "aa", "b", "ba"},
        {"a-b-c", "-", "", "abc"},
        {"a-b", "-", "\xC3\xA9\xC3\xA9",
         "a\xC3\xA9\xC3\xA9"
         "b"},
        {"%X% and %X%", "%X%", "y", "y and y"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.self) + " | " + c.find);
        forEachForm(c.self, c.find, [&](const String& self, auto find) {
            uint32_t id = self->getEncodingId();
            String replacement = utf8(c.replacement);
            if constexpr (std::is_same_v<decltype(find), const char16_t*>) {
                String wide = replacement.toUTF16();
                expectBuilt(self->replace(find, static_cast<const char16_t*>(wide->getData())),
                            c.expected, id);
            } else if constexpr (std::is_same_v<decltype(find), const char*>) {
                String narrow = replacement.toLatin1();
                expectBuilt(self->replace(find, static_cast<const char*>(narrow->getData())),
                            c.expected, id);
            } else {
                expectBuilt(self->replace(find, replacement.get()), c.expected, id);
            }
        });
    }
}

TEST(CStringEditTest, ReplaceAnswersTheSameObjectWhenNothingMatches) {
    for (uint32_t id : allEncodingIds()) {
        SCOPED_TRACE(encodingName(id));
        String text = inEncoding("abc", id);
        EXPECT_EQ(text->replace("x", "y").get(), text.get());
        EXPECT_EQ(text->replace(u"", u"y").get(), text.get());  // empty find text
        EXPECT_EQ(text->replace(uint32_t('x'), uint32_t('y')).get(), text.get());
        const char* withEmpty[] = {"b", ""};
        TTextList<const char*> list(withEmpty, 2);
        EXPECT_EQ(text->replaceAny(&list, "y").get(), text.get());
    }
}

TEST(CStringEditTest, ReplaceFamilies) {
    for (uint32_t id : allEncodingIds()) {
        SCOPED_TRACE(encodingName(id));
        expectBuilt(inEncoding("aAb", id)->replaceIgnoreCase("A", "x"), "xxb", id);
        expectBuilt(inEncoding("aAb", id)->replaceIgnoreCase(uint32_t('a'), uint32_t('-')), "--b",
                    id);

        const char* needles[] = {"ab", "a", nullptr};
        TTextList<const char*> list(needles);
        expectBuilt(inEncoding("aab", id)->replaceAny(&list, "X"), "XX", id);
        const char16_t* wide[] = {u"AB", nullptr};
        TTextList<const char16_t*> wideList(wide);
        expectBuilt(inEncoding("xaby", id)->replaceAnyIgnoreCase(&wideList, u"-"), "x-y", id);

        TCharSet<char16_t> separators(u",;");
        expectBuilt(inEncoding("a,b;c", id)->replaceAnyOf(&separators, uint32_t(' ')), "a b c", id);
        String dash("--");
        expectBuilt(inEncoding("a,b;c", id)->replaceAnyOf(&separators, dash.get()), "a--b--c", id);
        const unsigned char letters[] = {'A', 0};
        TCharSet<unsigned char> set(letters);
        expectBuilt(inEncoding("banana", id)->replaceAnyOfIgnoreCase(&set, uint32_t('o')), "bonono",
                    id);
    }
}

TEST(CStringEditTest, CaseConversion) {
    for (uint32_t id : allEncodingIds()) {
        SCOPED_TRACE(encodingName(id));
        String lower = inEncoding("abc1", id);
        expectBuilt(lower->toUpperCase(), "ABC1", id);
        EXPECT_EQ(lower->toLowerCase().get(), lower.get());
        String digits = inEncoding("123", id);
        EXPECT_EQ(digits->toUpperCase().get(), digits.get());
        String empty = inEncoding("", id);
        EXPECT_EQ(empty->toUpperCase().get(), empty.get());
        expectBuilt(testing::asSlice(inEncoding("MiXeD", id))->toLowerCase(), "mixed", id);
    }
}

TEST(CStringEditTest, CaseConversionOfLatin1KeepsCharactersAboveItsRange) {
    // The upper case of y with diaeresis (U+0178) lies outside Latin-1: the
    // result is UTF-8 rather than a "?".
    ASSERT_EQ(0x178, toUpperCaseChar(0xFF));
    P<IString> upper = String::fromLatin1("\xFF", -1)->toUpperCase();
    EXPECT_EQ(upper->getEncodingId(), kUTF8EncodingId);
    EXPECT_EQ(codePointsOf(upper), (std::vector<uint32_t>{0x178}));
    EXPECT_EQ(bytesOf(String::fromLatin1("\xFF", -1).toLatin1()), "\xFF");
}

}  // namespace
}  // namespace string_edit_test
}  // namespace peru
