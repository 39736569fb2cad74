// Splitting argument text into arguments by the Windows rules.
#include "peru/win32/command_line.h"

#include <iterator>

#include <gtest/gtest.h>

namespace peru::win32 {
namespace {

TEST(CommandLineTest, SplitsByTheWindowsRules) {
    struct SCase {
        const char* text;
        std::vector<std::string> expected;
    } cases[] = {
        {"", {}},
        {"  \t ", {}},
        {"a b\tc", {"a", "b", "c"}},
        {"  lead and trail  ", {"lead", "and", "trail"}},
        {"\"a b\" c", {"a b", "c"}},
        {"x\"a b\"y", {"xa by"}},
        {"\"\"", {""}},
        {"a \"\" b", {"a", "", "b"}},
        {"\"unclosed quote", {"unclosed quote"}},
        // Backslashes: literal unless they precede a double quote.
        {"a\\b c\\\\d", {"a\\b", "c\\\\d"}},
        {"\\\"", {"\""}},
        {"\\\\\"a b\"", {"\\a b"}},
        {"\\\\\\\"a", {"\\\"a"}},
        {"\"trailing\\\\\"", {"trailing\\"}},
        // Two quotes inside a quoted part: a literal quote that ends it.
        {"\"a\"\"b c\"", {"a\"b", "c"}},
        {"\"\"\"\"", {"\""}},
        {"\"\"\"a\"\"\"", {"\"a\""}},
        // Nothing else is special.
        {"$(id) `id` ;|&<>*?'~", {"$(id)", "`id`", ";|&<>*?'~"}},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].expected, splitCommandLineArguments(cases[i].text))
            << "case " << i << ": " << cases[i].text;
}

TEST(CommandLineTest, QuotedArgumentsSplitBackWhole) {
    const std::string arguments[] = {"",      "plain",   "a b",        "say \"hi\"",
                                     "\\",    "tail\\",  "a\\\\\"b",   "/tmp/x y\\\"z\\\\",
                                     "\"\"",  "\t$(id)", "grüße c:\\"};
    std::string text;
    for (const std::string& argument : arguments)
        text += " " + quoteCommandLineArgument(argument);
    EXPECT_EQ(std::vector<std::string>(std::begin(arguments), std::end(arguments)),
              splitCommandLineArguments(text));
}

}  // namespace
}  // namespace peru::win32
