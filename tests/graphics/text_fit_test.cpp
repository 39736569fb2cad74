// A text element's box fitted to its text: a title that wraps grows downwards and stays on
// its page, a text taller than the page shrinks its fonts, one that fits keeps its place;
// the element's own layout then reports no overflow.
#include "graphics/text_fit.h"

#include <string>

#include <gtest/gtest.h>
#include <wx/richtext/richtextbuffer.h>

#include "graphics/document_fixture.h"
#include "graphics/graphic_text.h"
#include "graphics/paint_canvas.h"
#include "graphics/theme_text.h"

namespace graphics::test {
namespace {

class TextFitTest : public CDocumentTest {};

/// A 16:9 page as the slide editor has it.
const SRect kPage(0, 0, 160, 90);

/// One paragraph in the shipped themes' title font.
wxRichTextBuffer titleBuffer(const wxString& text, int points = 34) {
    return themeText(text, points, wxFONTWEIGHT_BOLD);
}

/// A one-line title box at the page's bottom, as a theme lays it.
peru::P<CGraphicText> titleBox() {
    auto text = peru::newObject<CGraphicText>();
    text->setSize({144, 15.6});
    text->setCenter({80, 86.6 - 7.8});
    return text;
}

/// Whether the element's own layout, at the page's density, finds the text taller than it.
bool overflows(CGraphicText& text) {
    SCanvas canvas(700, 400);
    canvas.context->scaleMode = 0;
    const wxSize ppi = canvas.dc->GetPPI();
    canvas.context->matrix = SMatrix::makeScale(ppi.x / 25.4, ppi.y / 25.4);
    text.paint(*canvas.context);
    return text.isOverflow();
}

TEST_F(TextFitTest, TitleThatWrapsGrowsDownwardsInsideThePage) {
    wxRichTextBuffer buffer = titleBuffer("Sunny days at the lake");
    peru::P<CGraphicText> text = titleBox();
    text->setRichTextBuffer(&buffer);
    ASSERT_TRUE(overflows(*text)) << "the title wraps onto a second line below its box";

    const STextFit fit = fitTextElement(*text, buffer, kPage);
    EXPECT_EQ(fit.fontScale, 1);
    EXPECT_DOUBLE_EQ(fit.size.x, 144);
    EXPECT_GT(fit.size.y, 2 * 12.0) << "two lines of a 34-point font (12 units each)";
    EXPECT_LE(fit.centre.y + fit.size.y / 2, kPage.height + 1e-9) << "moved up into the page";
    EXPECT_DOUBLE_EQ(fit.centre.x, 80);
    text->setSize(fit.size);
    text->setCenter(fit.centre);
    EXPECT_FALSE(overflows(*text));
}

TEST_F(TextFitTest, TextTallerThanThePageShrinksItsFonts) {
    const wxString long200(std::string(
        "Two hundred characters of a subtitle typed in one go: the summer at the lake, the "
        "boat, the jetty, the swims at dawn, the storms at night and the long evenings on "
        "the porch with our friends, one line."));
    ASSERT_EQ(long200.length(), 200u);
    wxRichTextBuffer buffer = titleBuffer(long200);
    peru::P<CGraphicText> text = titleBox();
    const STextFit fit = fitTextElement(*text, buffer, kPage);
    ASSERT_LT(fit.fontScale, 1);
    EXPECT_LE(fit.size.y, kPage.height + 1e-9);
    EXPECT_GE(fit.centre.y - fit.size.y / 2, -1e-9);
    EXPECT_LE(fit.centre.y + fit.size.y / 2, kPage.height + 1e-9);

    scaleFontSizes(buffer, fit.fontScale);
    EXPECT_LT(buffer.GetBasicStyle().GetFontSize(), 34);
    text->setRichTextBuffer(&buffer);
    text->setSize(fit.size);
    text->setCenter(fit.centre);
    EXPECT_FALSE(overflows(*text)) << "the page holds the whole text";
}

TEST_F(TextFitTest, TextThatFitsKeepsItsPlaceAndTurnedOrTallBoxesGrowUnbounded) {
    peru::P<CGraphicText> text = titleBox();
    const STextFit word = fitTextElement(*text, titleBuffer("Sunny"), kPage);
    EXPECT_EQ(word.fontScale, 1);
    EXPECT_EQ(word.size, text->getSize());
    EXPECT_EQ(word.centre, text->getCenter());

    // Taller than its page, as scrolling credits are: it grows on, in the same letters.
    text->setSize({144, 100});
    const STextFit scrolling =
        fitTextElement(*text, titleBuffer(wxString('x', 40) + " " + wxString('y', 400)), kPage);
    EXPECT_EQ(scrolling.fontScale, 1);
    EXPECT_GT(scrolling.size.y, 100);

    text->setSize({144, 15.6});
    text->setRotation(30);
    const STextFit turned = fitTextElement(*text, titleBuffer("Sunny days at the lake"), kPage);
    EXPECT_EQ(turned.centre, text->getCenter()) << "a turned box grows about its centre";
    EXPECT_GT(turned.size.y, text->getSize().y);
}

}  // namespace
}  // namespace graphics::test
