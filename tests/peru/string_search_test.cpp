// Tests of the searches and counts, for every encoding of the string and
// every kind of argument.
#include <string>

#include <gtest/gtest.h>

#include "peru/object_error.h"
#include "peru/string.h"
#include "support/string_printer.h"
#include "support/string_samples.h"

namespace peru {
namespace string_search_test {
namespace {

using testing::allEncodingIds;
using testing::encodingName;
using testing::forEachForm;
using testing::inEncoding;

struct SCase {
    const char* self;
    const char* text;
    int start;
    int expected;  // character index, -1 for not found
};

TEST(CStringSearchTest, FindText) {
    const SCase cases[] = {
        {"abcb", "b", 0, 1},
        {"abcb", "b", 2, 3},
        {"abcb", "b", 4, -1},
        {"abc", "", 3, 3},
        {"abc", "", 1, 1},
        {"abc", "c", -1, -1},
        {"abc", "abcd", 0, -1},
        {"aab", "ab", 0, 1},
        {"x\xE2\x82\xAC"
         "y",
         "y", 0, 2},
        {"abababc", "abc", 0, 4},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.self) + " | " + c.text + " @" + std::to_string(c.start));
        forEachForm(c.self, c.text, [&](const String& self, auto text) {
            SStringPosition found = self->find(text, c.start);
            EXPECT_EQ(found.charIndex, c.expected);
            if (c.expected >= 0) {
                EXPECT_EQ(found, self->getPosition(c.expected));
            }
            EXPECT_EQ(self->find(text, self->getPosition(c.start)), found);
        });
    }
    forEachForm("abc", "B", [](const String& self, auto text) {
        EXPECT_EQ(self->findIgnoreCase(text).charIndex, 1);
        EXPECT_EQ(self->find(text).charIndex, -1);
    });
    // The sharp s has no single-character partner.
    forEachForm("stra\xC3\x9F"
                "e",
                "STRASSE", [](const String& self, auto text) {
                    EXPECT_EQ(self->findIgnoreCase(text).charIndex, -1);
                });
    // A narrow byte 0xE9 is the character U+00E9 in any string.
    for (uint32_t id : allEncodingIds())
        EXPECT_EQ(inEncoding("caf\xC3\xA9", id)->find("\xE9").charIndex, 3) << encodingName(id);
}

TEST(CStringSearchTest, FindCharacter) {
    for (uint32_t id : allEncodingIds()) {
        SCOPED_TRACE(encodingName(id));
        String text = inEncoding("abcbA", id);
        EXPECT_EQ(text->find(uint32_t('b'), 2).charIndex, 3);
        EXPECT_EQ(text->find(uint32_t('b'), -1).charIndex, -1);
        EXPECT_EQ(text->findIgnoreCase(uint32_t('a'), 1).charIndex, 4);
        EXPECT_EQ(text->findLast(uint32_t('b')).charIndex, 3);
        EXPECT_EQ(text->findLast(uint32_t('b'), 2).charIndex, 1);
        EXPECT_EQ(text->findLast(uint32_t('b'), 0).charIndex, -1);
        EXPECT_EQ(text->findLast(uint32_t('a'), 5).charIndex, 0);
        EXPECT_EQ(text->findLastIgnoreCase(uint32_t('a')).charIndex, 4);
        EXPECT_EQ(text->findLast(uint32_t('b'), text->getPosition(3)).charIndex, 3);
    }
}

TEST(CStringSearchTest, FindLastText) {
    const SCase cases[] = {
        {"abab", "b", 1, 1},   {"abab", "b", -1, 3},  {"abab", "ab", 0, 0}, {"aaa", "aa", -1, 1},
        {"aaaa", "aa", -1, 2}, {"aaaa", "aa", 1, 1},  {"abc", "", -1, 3},   {"abc", "", 1, 1},
        {"ab", "abc", -1, -1}, {"abab", "x", -1, -1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.self) + " | " + c.text + " @" + std::to_string(c.start));
        forEachForm(c.self, c.text, [&](const String& self, auto text) {
            SStringPosition found = self->findLast(text, c.start);
            EXPECT_EQ(found.charIndex, c.expected);
            if (c.expected >= 0) {
                EXPECT_EQ(found, self->getPosition(c.expected));
            }
        });
    }
    forEachForm("xAbab", "AB", [](const String& self, auto text) {
        EXPECT_EQ(self->findLastIgnoreCase(text).charIndex, 3);
    });
}

TEST(CStringSearchTest, FindAnyPrefersTheEarliestPositionThenTheEarliestText) {
    for (uint32_t id : allEncodingIds()) {
        SCOPED_TRACE(encodingName(id));
        String text = inEncoding("xab", id);
        const char* narrow[] = {"b", "ab", nullptr};
        TTextList<const char*> list(narrow);
        int index = -2;
        EXPECT_EQ(text->findAny(&list, 0, &index).charIndex, 1);
        EXPECT_EQ(index, 1);
        EXPECT_EQ(list.count, 2);  // counted and stored back

        const char16_t* wide[] = {u"ab", u"a"};
        TTextList<const char16_t*> wideList(wide, 2);
        EXPECT_EQ(text->findAny(&wideList, 0, &index).charIndex, 1);
        EXPECT_EQ(index, 0);

        String upper("AB");
        const IString* strings[] = {upper.get()};
        TTextList<const IString*> stringList(strings, 1);
        EXPECT_EQ(text->findAny(&stringList, 0, &index).charIndex, -1);
        EXPECT_EQ(index, -1);
        EXPECT_EQ(text->findAnyIgnoreCase(&stringList, SStringPosition(), &index).charIndex, 1);
        EXPECT_EQ(index, 0);

        String abab = inEncoding("abab", id);
        const char* lastNeedles[] = {"a", "ab"};
        TTextList<const char*> lastList(lastNeedles, 2);
        EXPECT_EQ(abab->findLastAny(&lastList, -1, &index).charIndex, 2);
        EXPECT_EQ(index, 0);
        EXPECT_EQ(abab->findLastAny(&lastList, 1, &index).charIndex, 0);
    }
}

TEST(CStringSearchTest, FindAnyOfAndCountAnyOf) {
    for (uint32_t id : allEncodingIds()) {
        SCOPED_TRACE(encodingName(id));
        String text = inEncoding("a, b", id);
        TCharSet<char16_t> wide(u", ");
        int index = -2;
        EXPECT_EQ(text->findAnyOf(&wide, 0, &index).charIndex, 1);
        EXPECT_EQ(index, 0);
        EXPECT_EQ(wide.count, 2);
        EXPECT_EQ(text->findAnyOf(&wide, 2, &index).charIndex, 2);
        EXPECT_EQ(index, 1);
        EXPECT_EQ(text->countAnyOf(&wide), 2);

        const unsigned char bytes[] = {'x', 'B'};
        TCharSet<unsigned char> latin1(bytes, 2);
        EXPECT_EQ(text->findAnyOf(&latin1, 0, &index).charIndex, -1);
        EXPECT_EQ(index, -1);
        EXPECT_EQ(text->findAnyOfIgnoreCase(&latin1, 0, &index).charIndex, 3);
        EXPECT_EQ(index, 1);
        EXPECT_EQ(text->countAnyOfIgnoreCase(&latin1), 1);

        const uint32_t points[] = {'a', 'b', 0};
        TCharSet<uint32_t> utf32(points);
        EXPECT_EQ(text->findLastAnyOf(&utf32, -1, &index).charIndex, 3);
        EXPECT_EQ(index, 1);
        EXPECT_EQ(text->findLastAnyOf(&utf32, 2, &index).charIndex, 0);
        EXPECT_EQ(index, 0);
    }
}

TEST(CStringSearchTest, CountsNonOverlappingOccurrences) {
    struct SCountCase {
        const char* self;
        const char* text;
        int expected;
        int ignoringCase;
    };
    const SCountCase cases[] = {
        {"aaaa", "aa", 2, 2}, {"aAaA", "aa", 0, 2},
        {"abc", "x", 0, 0},   {"abc", "", 0, 0},
        {"", "", 0, 0},       {"\xE2\x82\xAC\xE2\x82\xAC", "\xE2\x82\xAC", 2, 2},
    };
    for (const SCountCase& c : cases) {
        SCOPED_TRACE(std::string(c.self) + " | " + c.text);
        forEachForm(c.self, c.text, [&](const String& self, auto text) {
            EXPECT_EQ(self->count(text), c.expected);
            EXPECT_EQ(self->countIgnoreCase(text), c.ignoringCase);
        });
    }
    for (uint32_t id : allEncodingIds()) {
        SCOPED_TRACE(encodingName(id));
        String text = inEncoding("aAbaa", id);
        EXPECT_EQ(text->count(uint32_t('a')), 3);
        EXPECT_EQ(text->countIgnoreCase(uint32_t('a')), 4);
        const char* needles[] = {"ab", "a", nullptr};
        TTextList<const char*> list(needles);
        EXPECT_EQ(text->countAny(&list), 3);
        EXPECT_EQ(text->countAnyIgnoreCase(&list), 4);  // a | Ab | a | a
        const char* withEmpty[] = {"a", ""};
        TTextList<const char*> emptyList(withEmpty, 2);
        EXPECT_EQ(text->countAny(&emptyList), 0);
    }
}

TEST(CStringSearchTest, NullArgumentsAreRefused) {
    String text("abc");
    EXPECT_THROW(text->find(static_cast<const char*>(nullptr)), CInvalidArgError);
    EXPECT_THROW(text->count(static_cast<const IString*>(nullptr)), CInvalidArgError);
    EXPECT_THROW(text->findAnyOf(static_cast<TCharSet<char16_t>*>(nullptr)), CInvalidArgError);
    const char* withNull[] = {"a", nullptr};
    TTextList<const char*> list(withNull, 2);
    EXPECT_THROW(text->findAny(&list), CInvalidArgError);
}

}  // namespace
}  // namespace string_search_test
}  // namespace peru
