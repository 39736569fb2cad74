// Elements painted for output (paintState 0): the image's scaled copies per
// owner and its grey mode, text layout density and overflow, the mirror's
// fading reflection, the label's working font and the text styles.
#include <memory>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/richtext/richtextstyles.h>

#include "graphics/document_fixture.h"
#include "graphics/effect_dc.h"
#include "graphics/graphic_image.h"
#include "graphics/graphic_mirror.h"
#include "graphics/graphic_text.h"
#include "graphics/paint_context.h"
#include "graphics/paint_canvas.h"
#include "graphics/pixels.h"
#include "graphics/skin_manager.h"
#include "graphics/small_elements.h"

namespace graphics::test {
namespace {

// Paints single elements onto small memory canvases and checks either the state the element keeps
// afterwards or the finished pixels. A canvas supplies the paint context with its matrix and
// owner; finish() turns the drawing into an image whose colours and alpha can be read. Scaled
// copies and the overflow flag are results of painting, so those tests paint before they ask. The
// last test needs no canvas and looks only at text styles.
class ElementPaintTest : public CDocumentTest {};

TEST_F(ElementPaintTest, ImageKeepsOneScaledCopyPerOwnerAndRescalesOnlyOnNewSizes) {
    auto image = peru::newObject<CGraphicImage>(SRect(0, 0, 40, 30), solidBitmap(400, 300, *wxRED));
    // Only the addresses of these integers matter: they serve as two distinct owner keys.
    int ownerA = 0, ownerB = 0;
    SCanvas a(64, 64, &ownerA);
    image->paint(*a.context);
    const wxBitmap* copy = image->getScaledCopy(&ownerA, false);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetWidth(), 40);
    image->paint(*a.context);
    // The same pointer, not merely the same size, shows that no new copy was made.
    EXPECT_EQ(image->getScaledCopy(&ownerA, false), copy) << "an equal repaint reuses the copy";
    SCanvas b(64, 64, &ownerB);
    image->paint(*b.context);
    EXPECT_NE(image->getScaledCopy(&ownerB, false), nullptr);
    EXPECT_EQ(image->getScaledCopy(&ownerA, false), copy);
    // The copy follows the size on the canvas: 40 units times 1.5 gives 60 pixels, so the 40 pixel
    // copy no longer fits.
    a.context->matrix = SMatrix::makeScale(1.5, 1.5);
    image->paint(*a.context);
    EXPECT_EQ(image->getScaledCopy(&ownerA, false)->GetWidth(), 60);
    // A rotation discards the copy at once, before any further paint.
    image->setRotation(10);
    EXPECT_EQ(image->getScaledCopy(&ownerA, false), nullptr);

    // Enlarging is not cached.
    auto small = peru::newObject<CGraphicImage>(SRect(0, 0, 40, 30), solidBitmap(4, 3, *wxRED));
    // The context still scales by 1.5, so a picture 4 pixels wide would have to grow to 60.
    small->paint(*a.context);
    EXPECT_EQ(small->getScaledCopy(&ownerA, false), nullptr);
}

TEST_F(ElementPaintTest, ImageIsGreyWhenNotColoured) {
    auto image = peru::newObject<CGraphicImage>(SRect(0, 0, 20, 20), solidBitmap(40, 40, *wxRED));
    image->setColoured(false);
    SCanvas canvas(20, 20);
    image->paint(*canvas.context);
    wxImage result = canvas.finish();
    EXPECT_EQ(result.GetRed(10, 10), result.GetGreen(10, 10));
    EXPECT_EQ(result.GetGreen(10, 10), result.GetBlue(10, 10));
    EXPECT_NEAR(result.GetRed(10, 10), 76, 2);  // 0.299 * 255
}

TEST_F(ElementPaintTest, TextLaysOutAtThePagesDensityAndReportsOverflow) {
    auto text = peru::newObject<CGraphicText>();
    text->setPlainText("One line of text that wraps over several lines in a narrow box", false);
    text->setSize({20, 4});
    // The centre is half the size, which puts the box's top left corner at the origin; the larger
    // box below keeps that corner.
    text->setCenter({10, 2});
    SCanvas canvas(200, 100);
    canvas.context->scaleMode = 0;
    wxSize ppi = canvas.dc->GetPPI();
    // Makes one unit a millimetre at the device's density: at 96 pixels per inch the factor is 96
    // / 25.4, about 3.78.
    canvas.context->matrix = SMatrix::makeScale(ppi.x / 25.4, ppi.y / 25.4);
    text->paint(*canvas.context);
    EXPECT_TRUE(text->isOverflow());
    text->setSize({200, 80});
    text->setCenter({100, 40});
    text->paint(*canvas.context);
    EXPECT_FALSE(text->isOverflow());
    wxImage result = canvas.finish();
    bool inked = false;
    // Only the top 30 rows are searched, so text placed lower in the tall box would fail; the
    // search stops at the first pixel more than half opaque.
    for (int y = 0; y < 30 && !inked; ++y)
        for (int x = 0; x < 200 && !inked; ++x)
            inked = result.GetAlpha(x, y) > 128;
    EXPECT_TRUE(inked) << "the text starts at the top of its box";
}

TEST_F(ElementPaintTest, MirrorFadesFromAlpha100ToNothing) {
    auto red = rectangleAt(0, 0, 40, 40);
    red->setBrush(*wxRED_BRUSH);
    red->setPen(*wxRED_PEN);
    auto shown = CGraphicDocument::create();
    // The square is only in the mirrored document and is never painted directly, so every red
    // pixel on the canvas comes from the mirror.
    shown->add(red);
    auto mirror = peru::newObject<CGraphicMirror>();
    mirror->setDocument(shown);
    mirror->setSize({40, 40});
    mirror->setCenter({20, 60});  // just below the square
    SCanvas canvas(40, 80);
    mirror->paint(*canvas.context);
    wxImage result = canvas.finish();
    ASSERT_TRUE(result.HasAlpha());
    EXPECT_EQ(result.GetAlpha(20, 20), 0) << "the mirror draws only inside itself";
    int previous = 255;
    // Rows 40 to 79 are the mirror's own area. Alpha may stay equal from row to row because of
    // rounding, but must not rise.
    for (int y = 40; y < 80; ++y) {
        int alpha = result.GetAlpha(20, y);
        EXPECT_LE(alpha, previous) << y;
        previous = alpha;
    }
    // A linear fade from 100 over 40 rows loses 2.5 per row, which leaves about 96 at row 41 and
    // about 1 at row 79.
    EXPECT_GE(result.GetAlpha(20, 41), 90);
    EXPECT_LE(result.GetAlpha(20, 41), 100);
    EXPECT_LE(result.GetAlpha(20, 79), 3);
    EXPECT_GT(result.GetRed(20, 45), result.GetBlue(20, 45));
}

TEST_F(ElementPaintTest, LabelShrinksOnlyItsWorkingFont) {
    auto label = peru::newObject<CGraphicLabel>();
    label->setText("A label far too long for its box");
    label->setFont(wxFont(20, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    label->setSize({30, 8});
    label->setCenter({15, 4});
    SCanvas canvas(40, 20);
    label->paint(*canvas.context);
    // Fitting the text must not write back to the stored font, or each paint would start from an
    // already reduced size.
    EXPECT_EQ(label->getFont().GetPointSize(), 20);
}

TEST_F(ElementPaintTest, StyleSheetGivesMsGothicForJapanese) {
    auto attributesOf = [](const wxString& language) {
        std::unique_ptr<wxRichTextStyleSheet> sheet = createStyleSheet(language);
        wxRichTextParagraphStyleDefinition* normal = sheet->FindParagraphStyle("Normal");
        // Returned by value, since the sheet owning the style is destroyed at the end of the
        // lambda. A missing style yields empty attributes, so the expectations fail without a null
        // access.
        return normal ? normal->GetStyle() : wxRichTextAttr();
    };
    wxRichTextAttr japanese = attributesOf("ja-JP");
    EXPECT_EQ(japanese.GetFontFaceName(), "MS Gothic");
    EXPECT_EQ(japanese.GetFontSize(), 20);
    EXPECT_EQ(japanese.GetFontStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_EQ(attributesOf("de-DE").GetFontSize(), 10);

    auto manager = peru::newObject<CSkinManager>();
    wxRichTextAttr defaults;
    manager->getDefaultAttributes(defaults);
    EXPECT_EQ(defaults.GetTextColour(), *wxBLACK);
    // The caller owns the new buffer, hence the unique_ptr.
    std::unique_ptr<wxRichTextBuffer> buffer(manager->createBuffer(nullptr));
    EXPECT_EQ(buffer->GetBasicStyle().GetFontSize(), defaults.GetFontSize());
    std::unique_ptr<wxRichTextStyleSheet> sheet = createStyleSheet("en-US");
    // List levels count from zero, so this is the second level.
    EXPECT_EQ(sheet->FindListStyle("Bullet List 1")->GetLevelAttributes(1)->GetBulletName(),
              "standard/square");
}

}  // namespace
}  // namespace graphics::test
