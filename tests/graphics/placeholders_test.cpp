// "%NAME%" placeholders in single texts.
#include "graphics/placeholders.h"

#include <iterator>

#include <gtest/gtest.h>

#include "support/wx_string_printer.h"

namespace graphics::test {
namespace {

// Runs a table of texts through the in-place and the copying replacement and expects the same
// result from both, then tries a number as the value. An unclosed or differently cased name must
// leave the text as it was.
TEST(PlaceholdersTest, ReplacesEveryOccurrenceAndSaysWhetherOneWasThere) {
    struct Case {
        const char* text;
        const char* value;
        bool replaced;
        const char* expected;
    } cases[] = {
        {"Undo: %UNDONAME%", "Move", true, "Undo: Move"},
        {"%UNDONAME% and %UNDONAME%", "x", true, "x and x"},
        {"Undo", "Move", false, "Undo"},
        {"Undo: %UNDONAME", "Move", false, "Undo: %UNDONAME"},
        {"%undoname%", "Move", false, "%undoname%"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // A fresh copy for each case, because the next call changes it in place.
        wxString text = cases[i].text;
        EXPECT_EQ(replacePlaceholder(text, "UNDONAME", cases[i].value), cases[i].replaced) << i;
        EXPECT_EQ(text, cases[i].expected) << i;
        EXPECT_EQ(replacePlaceholderCopy(cases[i].text, "UNDONAME", cases[i].value),
                  cases[i].expected)
            << i;
    }
    wxString count = "%COUNT% pictures";
    // The number is turned into text with its sign.
    EXPECT_TRUE(replacePlaceholder(count, "COUNT", -12));
    EXPECT_EQ(count, "-12 pictures");
    EXPECT_EQ(concatText("same"), "same");
}

}  // namespace
}  // namespace graphics::test
