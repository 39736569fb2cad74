// Tests of the tokenizer over UTF-16 units.
#include "peru/string_tokenizer_enum.h"

#include <string>

#include <gtest/gtest.h>

#include "support/string_printer.h"

namespace peru {
namespace string_tokenizer_enum_test {
namespace {

/// Every answer of `next` while `hasMore`, null tokens shown as "(null)".
std::string drain(CStringTokenizerEnum& tokenizer) {
    std::string joined;
    while (tokenizer.hasMore()) {
        // Progress depends on next moving past a token on each call; hasMore alone does not
        // advance.
        String token = tokenizer.next();
        // Testing joined for emptiness is enough to place the bars, because an empty token arrives
        // as null and adds "(null)", so joined is never empty after the first token.
        joined += (joined.empty() ? "" : "|") + (token->isNull() ? "(null)" : utf8Of(token));
    }
    return joined;
}

TEST(CStringTokenizerEnumTest, SplitsAtTheSeparatorUnit) {
    struct SCase {
        const char* text;
        const char* tokens;
        int count;
    };
    // Separators at the front or in the middle yield a null token for the empty stretch, but one
    // at the very end adds nothing: ",a" has two tokens and "a," has one.
    const SCase cases[] = {
        {"a,,b", "a|(null)|b", 3},
        {"a,", "a", 1},
        {",a", "(null)|a", 2},
        {"", "", 0},
        {"\xF0\x9F\x98\x80,\xC3\xA9", "\xF0\x9F\x98\x80|\xC3\xA9", 2},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.text);
        CStringTokenizerEnum tokenizer(String::fromUTF8(c.text, -1), u',');
        EXPECT_EQ(tokenizer.countTokens(), c.count);
        EXPECT_EQ(drain(tokenizer), c.tokens);
        EXPECT_FALSE(tokenizer.hasMore());
        // Past the end next answers null, just as it does for an empty token, so a caller needs
        // hasMore to tell the two apart.
        EXPECT_TRUE(tokenizer.next()->isNull());
        // The count covers the whole text, not what remains, so draining must not change it.
        EXPECT_EQ(tokenizer.countTokens(), c.count);
    }
}

TEST(CStringTokenizerEnumTest, TokensAreNewUTF16Strings) {
    CStringTokenizerEnum tokenizer(String("x.tar.gz"), u'.');
    String first = tokenizer.next();
    EXPECT_EQ(first->getEncodingId(), kUTF16EncodingId);
    EXPECT_TRUE(first->isZeroTerminated());
    EXPECT_EQ(first, String("x"));
    tokenizer.next();
    EXPECT_EQ(tokenizer.countTokens(), 3);
    EXPECT_EQ(tokenizer.next(), String("gz"));
}

}  // namespace
}  // namespace string_tokenizer_enum_test
}  // namespace peru
