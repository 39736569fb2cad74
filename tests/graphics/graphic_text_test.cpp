// A text element drawn at other sizes than the slide's: a frame of a small movie, a big one.
// Its lines break where the page breaks them, so that a long subtitle keeps its last line
// inside its box in every production.
#include "graphics/graphic_text.h"

#include <vector>

#include <gtest/gtest.h>
#include <wx/richtext/richtextbuffer.h>

#include "graphics/document_fixture.h"
#include "graphics/paint_canvas.h"
#include "graphics/theme_text.h"

namespace graphics::test {
namespace {

class GraphicTextTest : public CDocumentTest {};

/// Where each line of the element's last layout starts.
std::vector<long> lineStarts(CGraphicText& text) {
    std::vector<long> starts;
    for (auto node = text.getRichTextBuffer()->GetChildren().GetFirst(); node;
         node = node->GetNext()) {
        auto* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
        if (!paragraph)
            continue;
        for (const wxRichTextLine* line : paragraph->GetLines())
            starts.push_back(line->GetAbsoluteRange().GetStart());
    }
    return starts;
}

/// The element painted at `scale` times its size on the page (1: the slide at the page's
/// density, as the slide editor and the productions lay texts out), and its lines.
std::vector<long> linesAt(CGraphicText& text, double scale) {
    SCanvas canvas(int(160 * 4 * scale) + 1, int(90 * 4 * scale) + 1);
    canvas.context->scaleMode = 0;
    const wxSize ppi = canvas.dc->GetPPI();
    canvas.context->matrix = SMatrix::makeScale(scale * ppi.x / 25.4, scale * ppi.y / 25.4);
    text.markLayoutDirty();
    text.paint(*canvas.context);
    return lineStarts(text);
}

TEST_F(GraphicTextTest, LinesBreakAsOnThePageAtEverySizeTheTextIsDrawnAt) {
    const wxString subtitle(
        "Two hundred characters typed as one subtitle: the summer at the lake, the boat, the "
        "jetty, the swims at dawn, the storms at night and the long evenings on the porch with "
        "our friends, and all the rest.");
    wxRichTextBuffer buffer = themeText(subtitle, 16);
    auto text = peru::newObject<CGraphicText>();
    text->setSize({64, 84});
    text->setCenter({80, 45});
    text->setRichTextBuffer(&buffer);
    const std::vector<long> page = linesAt(*text, 1);
    ASSERT_GE(page.size(), 5u) << "the subtitle wraps over several lines of its box";
    ASSERT_FALSE(text->isOverflow()) << "the page holds the whole subtitle";
    // Frames of a 640x360 movie, a DVD's, a Blu-ray's, beside the slide's own size.
    for (double scale : {0.21, 0.33, 0.5, 0.77, 1.3, 1.6, 2.5}) {
        EXPECT_EQ(linesAt(*text, scale), page) << "drawn at " << scale << " times its size";
        EXPECT_FALSE(text->isOverflow()) << "drawn at " << scale << " times its size";
    }
}

}  // namespace
}  // namespace graphics::test
