// Line breaks of the caption wrapper, with widths measured in its own font.
#include "graphics/text_wrapper.h"

#include <algorithm>
#include <iterator>

#include <wx/settings.h>

#include "peru/p.h"
#include "support/gui_app.h"
#include "support/wx_string_printer.h"

namespace graphics::test {
namespace {

class TextWrapperTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        m_wrapper = peru::newObject<CTextWrapper>(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    }
    int widthOf(const wxString& text) { return m_wrapper->getDC().GetTextExtent(text).GetWidth(); }

    peru::P<CTextWrapper> m_wrapper;
};

TEST_F(TextWrapperTest, BreaksBeforeEveryWordThatOverflows) {
    const int two = widthOf("One ") + widthOf("two ");
    struct Case {
        const char* text;
        int width;
        const char* expected;
    } cases[] = {
        // Every word overflows one pixel, the first one included.
        {"One two three", 1, "\nOne \ntwo \nthree"},
        {"a,b:c-d?e.f", 1, "\na,\nb:\nc-\nd?\ne.\nf"},
        {"One two three", 100000, "One two three"},
        {"One two seventeen", two, "One two \nseventeen"},
        {"One two seventeen", two - 1, "One \ntwo \nseventeen"},
        {"", 1, ""},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(m_wrapper->wrap(cases[i].text, cases[i].width), cases[i].expected) << i;
}

TEST_F(TextWrapperTest, KeepsLineBreaksAndRestartsEachLine) {
    // Without the restart "two" would not fit after "One".
    const int width = std::max(widthOf("One"), widthOf("two"));
    EXPECT_EQ(m_wrapper->wrap("One\ntwo", width), "One\ntwo");
    EXPECT_EQ(m_wrapper->wrap("One two\n\nthree", 100000), "One two\n\nthree");
    // A word wider than the line is not cut.
    EXPECT_EQ(m_wrapper->wrap("Unbreakable", 3), "\nUnbreakable");
}

}  // namespace
}  // namespace graphics::test
