// Word wrapping and mnemonics of labels, measured in characters.
#include "common/components/wx/label_layout.h"

#include <gtest/gtest.h>

namespace {

using namespace common::components::wx;

// Serves as wrapLabel's measuring callback. One character counts as one unit, so the widths in the
// cases are text lengths and no font can change the result.
int characters(const wxString& line) { return static_cast<int>(line.length()); }

// The width is an exclusive limit: "three four" has 10 characters, stays on one line at width 11
// and breaks at 10. Runs of blanks and tabs shrink to one space, and blanks at both ends go.
TEST(LabelLayoutTest, WrapsAtWordsAndKeepsLongWordsWhole) {
    struct SCase {
        const char* text;
        int width;
        const char* expected;
    } cases[] = {
        {"Hello World", 20, "Hello World"},
        {"Hello World", 8, "Hello\nWorld"},
        {"Supercalifragilistic", 5, "Supercalifragilistic"},
        {"a Supercalifragilistic b", 5, "a\nSupercalifragilistic\nb"},
        {"  one\ttwo\nthree four ", 11, "one two\nthree four"},
        {"  one\ttwo\nthree four ", 10, "one two\nthree\nfour"},
        {"", 0, ""},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(wrapLabel(cases[i].text, cases[i].width, characters), cases[i].expected)
            << "case " << i;
}

// Later ampersands vanish from the text without moving the index: "A&B&C" gives "ABC" and 1. An
// ampersand with nothing after it is dropped and gives -1.
TEST(LabelLayoutTest, FirstAmpersandMarksTheMnemonic) {
    struct SCase {
        const char* label;
        const char* text;
        int index;
    } cases[] = {
        {"&Cancel", "Cancel", 0}, {"Save &as", "Save as", 5}, {"A&B&C", "ABC", 1},
        {"Plain", "Plain", -1},   {"End&", "End", -1},        {"", "", -1},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SMnemonicLabel label = splitMnemonic(cases[i].label);
        EXPECT_EQ(label.text, cases[i].text) << "case " << i;
        EXPECT_EQ(label.mnemonicIndex, cases[i].index) << "case " << i;
    }
}

}  // namespace
