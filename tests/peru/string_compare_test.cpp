// Tests of comparison, equality, prefixes, suffixes and collation, for every
// encoding of the string and every kind of argument.
#include <string>

#include <gtest/gtest.h>

#include "peru/string.h"
#include "support/string_printer.h"
#include "support/string_samples.h"

namespace peru {
namespace string_compare_test {
namespace {

using testing::forEachForm;

struct SCase {
    const char* self;
    const char* text;
    int start;
    int count;
    int expected;
};

std::string describe(const SCase& c) {
    return std::string(c.self) + " | " + c.text + " @" + std::to_string(c.start) + " #" +
           std::to_string(c.count);
}

TEST(CStringCompareTest, CompareAnswersMinusOneZeroOrOne) {
    const SCase cases[] = {
        {"abc", "abc", 0, -1, 0},
        {"abc", "abcd", 0, -1, -1},
        {"abc", "ab", 0, -1, 1},
        {"abc", "abd", 0, 2, 0},
        {"abc", "abd", 0, 3, -1},
        {"abc", "xyz", 0, 0, 0},
        {"Zebra", "apple", 0, -1, -1},
        {"\xC3\xA9", "z", 0, -1, 1},  // code-point order, whatever the locale
        {"abc", "", -1, -1, 0},
        {"abc", "a", -1, -1, -1},
        {"abc", "bc", 1, -1, 0},
        {"", "", 0, -1, 0},
        {"", "a", 0, -1, -1},
        {"\xF0\x9F\x98\x80", "\xEF\xBF\xBD", 0, -1, 1},  // a pair sorts after U+FFFD
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(describe(c));
        forEachForm(c.self, c.text, [&](const String& self, auto text) {
            EXPECT_EQ(self->compare(text, c.start, c.count), c.expected);
            EXPECT_EQ(self->compare(text, self->getPosition(c.start), c.count), c.expected);
            EXPECT_EQ(self->equals(text, c.start, c.count), c.expected == 0);
        });
    }
}

TEST(CStringCompareTest, IgnoringCaseFoldsBothSides) {
    const SCase cases[] = {
        {"Zebra", "apple", 0, -1, 1},
        {"ABC", "abc", 0, -1, 0},
        {"abcdef", "ABCxyz", 0, 3, 0},
        {"stra\xC3\x9F"
         "e",
         "STRASSE", 0, -1, 1},  // sharp s equals only itself
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(describe(c));
        forEachForm(c.self, c.text, [&](const String& self, auto text) {
            EXPECT_EQ(self->compareIgnoreCase(text, c.start, c.count), c.expected);
            EXPECT_EQ(self->equalsIgnoreCase(text, c.start, c.count), c.expected == 0);
        });
    }
}

TEST(CStringCompareTest, StartsWithAndEndsWith) {
    struct SAffixCase {
        const char* self;
        const char* text;
        int start;
        bool startsWith;
        bool endsWith;
    };
    const SAffixCase cases[] = {
        {"abc", "bc", 1, true, true},     {"abc", "bcd", 1, false, false},
        {"abc", "abcd", 0, false, false}, {"abc", "", 0, true, true},
        {"", "", 0, true, true},          {"a\xE2\x82\xAC", "\xE2\x82\xAC", 1, true, true},
        {"abc", "c", -1, false, true},
    };
    for (const SAffixCase& c : cases) {
        SCOPED_TRACE(std::string(c.self) + " | " + c.text);
        forEachForm(c.self, c.text, [&](const String& self, auto text) {
            EXPECT_EQ(self->startsWith(text, c.start), c.startsWith);
            EXPECT_EQ(self->startsWith(text, self->getPosition(c.start)), c.startsWith);
            EXPECT_EQ(self->endsWith(text), c.endsWith);
        });
    }
    forEachForm("ABC", "bc", [](const String& self, auto text) {
        EXPECT_FALSE(self->startsWith(text, 1));
        EXPECT_TRUE(self->startsWithIgnoreCase(text, 1));
        EXPECT_TRUE(self->endsWithIgnoreCase(text));
    });
}

TEST(CStringCompareTest, CollationInTheDefaultLocaleIsCodePointOrder) {
    forEachForm("b", "a", [](const String& self, auto text) {
        EXPECT_GT(self->collate(text), 0);
        EXPECT_EQ(String("a")->collate(text), 0);
    });
    forEachForm("ABC", "abc", [](const String& self, auto text) {
        EXPECT_LT(self->collate(text), 0);
        EXPECT_EQ(self->collateIgnoreCase(text), 0);
    });
    // Narrow text given to collate is read in the code page, not as Latin-1.
    EXPECT_EQ(String::fromUTF8("\xC3\xA9", -1)->collate("\xC3\xA9"), 0);
}

}  // namespace
}  // namespace string_compare_test
}  // namespace peru
