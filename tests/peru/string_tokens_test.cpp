// Tests of the token operations.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/string.h"
#include "support/string_printer.h"
#include "support/string_samples.h"

namespace peru {
namespace string_tokens_test {
namespace {

using testing::allEncodingIds;
using testing::encodingName;
using testing::forEachForm;
using testing::inEncoding;

/// Every token until the null answer, joined with "|".
template <class Next>
std::string tokensOf(Next next) {
    std::string joined;
    SStringPosition cursor;
    // The bound keeps a separator that never advances the cursor from hanging the test.
    for (int i = 0; i < 20; ++i) {
        P<IString> token = next(cursor);
        if (!token)
            return joined;
        // The bar depends on the index, not on joined being empty, so that a leading empty token
        // still shows: "," becomes "|".
        joined += (i ? "|" : "") + utf8Of(String(token));
    }
    return joined + "|...";  // never ended
}

TEST(CStringTokensTest, SplitsAtATextOrACharacter) {
    // Unlike the tokenizer class, these calls keep the empty token after a final separator, so
    // "a," gives two tokens. An empty text still gives one empty token before the null answer.
    const std::pair<const char*, const char*> cases[] = {
        {"a,,b", "a||b"}, {"a,", "a|"}, {"", ""}, {",", "|"}, {"\xC3\xA9,b", "\xC3\xA9|b"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        forEachForm(text, ",", [&](const String& self, auto separator) {
            EXPECT_EQ(tokensOf([&](SStringPosition& c) { return self->nextToken(c, separator); }),
                      expected);
        });
        for (uint32_t id : allEncodingIds()) {
            String self = inEncoding(text, id);
            EXPECT_EQ(
                tokensOf([&](SStringPosition& c) { return self->nextToken(c, uint32_t(',')); }),
                expected)
                << encodingName(id);
        }
    }
    // The exact search passes over "XY" and splits once, at "xy"; the case-ignoring one splits at
    // both.
    forEachForm("aXYbxyc", "xy", [](const String& self, auto separator) {
        EXPECT_EQ(tokensOf([&](SStringPosition& c) { return self->nextToken(c, separator); }),
                  "aXYb|c");
        EXPECT_EQ(
            tokensOf([&](SStringPosition& c) { return self->nextTokenIgnoreCase(c, separator); }),
            "a|b|c");
    });
}

TEST(CStringTokensTest, AnEmptySeparatorEndsAtTheFirstToken) {
    // An empty separator matches nowhere: the whole text comes back as the last token and the next
    // call answers null, so the loop ends.
    forEachForm("abc", "", [](const String& self, auto separator) {
        EXPECT_EQ(tokensOf([&](SStringPosition& c) { return self->nextToken(c, separator); }),
                  "abc");
    });
    const char* withEmpty[] = {""};
    TTextList<const char*> list(withEmpty, 1);
    String text("abc");
    EXPECT_EQ(tokensOf([&](SStringPosition& c) { return text->nextTokenAny(c, &list); }), "abc");
}

TEST(CStringTokensTest, SplitsAtAnyTextOrAnyCharacterOfASet) {
    for (uint32_t id : allEncodingIds()) {
        SCOPED_TRACE(encodingName(id));
        String text = inEncoding("a;b", id);
        TCharSet<char16_t> set(u",;");
        SStringPosition cursor;
        // Starts at -2, a value the calls do not answer here, so an index left unwritten would be
        // noticed.
        int index = -2;
        EXPECT_EQ(String(text->nextTokenAnyOf(cursor, &set, &index)), String("a"));
        // The index tells which member of the set ended the token: ';' is second in ",;", hence 1.
        // The last token, ended by the text itself, gives -1, and so does the null answer after
        // it.
        EXPECT_EQ(index, 1);
        EXPECT_EQ(String(text->nextTokenAnyOf(cursor, &set, &index)), String("b"));
        EXPECT_EQ(index, -1);
        EXPECT_FALSE(text->nextTokenAnyOf(cursor, &set, &index));
        EXPECT_EQ(index, -1);

        String pairs = inEncoding("k=v&K2==v2", id);
        const char16_t* separators[] = {u"&", u"=", nullptr};
        TTextList<const char16_t*> list(separators);
        std::vector<int> indexes;
        std::string joined = tokensOf([&](SStringPosition& c) {
            P<IString> token = pairs->nextTokenAny(c, &list, &index);
            // Recorded before the token is returned, so the final null answer adds an entry too:
            // six indexes for five tokens.
            indexes.push_back(index);
            return token;
        });
        EXPECT_EQ(joined, "k|v|K2||v2");
        // k ends at "=" (1), v at "&" (0), K2 and the empty token at "=" (1, 1), v2 at the end of
        // the text (-1), and the null answer gives -1.
        EXPECT_EQ(indexes, (std::vector<int>{1, 0, 1, 1, -1, -1}));

        const unsigned char letters[] = {'K', 'V', 0};
        TCharSet<unsigned char> latin1(letters);
        // The capital letters also match k and v in the text, so the letters act as separators and
        // the signs and digits are left as tokens.
        EXPECT_EQ(tokensOf([&](SStringPosition& c) {
                      return pairs->nextTokenAnyOfIgnoreCase(c, &latin1);
                  }),
                  "|=|&|2==|2");
    }
}

}  // namespace
}  // namespace string_tokens_test
}  // namespace peru
