// Editor decorations: frames and placeholders of empty image, text, circular
// text and table elements show in the editor's views (paintState 1) and never
// in output (paintState 0); the table editor's grid (paintState 5).
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "graphics/document_fixture.h"
#include "graphics/editor_decorations.h"
#include "graphics/effect_dc.h"
#include "graphics/graphic_image.h"
#include "graphics/graphic_table.h"
#include "graphics/graphic_text.h"
#include "graphics/graphic_text_circle.h"
#include "graphics/paint_context.h"
#include "graphics/pixels.h"
#include "graphics/skin_manager.h"

namespace graphics::test {
namespace {

class EditorDecorationsTest : public CDocumentTest {
protected:
    // The placeholder pictures come from this folder, and the tests recognise them by the colours
    // of its art.
    void SetUp() override { getSkinManager()->setArtFolder(std::string(LUMI_TEST_DATA_DIR) + "/art"); }
};

/// The element painted at one pixel per unit onto white, in a paint state.
wxImage paintedAt(CGraphicElement& element, int paintState) {
    // The element is painted onto a fresh white bitmap on each call, so decorations from one paint
    // state can't show up in the count for another.
    wxBitmap bitmap = solidBitmap(240, 160, *wxWHITE);
    {
        CEffectDC dc(bitmap);
        SPaintContext context(&dc, nullptr);
        context.matrix = SMatrix::identity();
        context.scaleMode = 1;
        context.paintState = paintState;
        element.paint(context);
    }
    return bitmap.ConvertToImage();
}

TEST_F(EditorDecorationsTest, EmptyElementsShowFrameAndPlaceholderOnlyInTheEditor) {
    const struct {
        const char* name;
        // A factory rather than a finished element, so each object is created only when its case
        // runs.
        std::function<peru::P<CGraphicElement>()> make;
        wxColour frame;  // the frame colour of the not hovered element
        wxColour icon;   // the placeholder's art picture
    } cases[] = {
        {"image", [] { return peru::P<CGraphicElement>(peru::newObject<CGraphicImage>()); },
         wxColour(191, 191, 191), wxColour(255, 0, 255)},
        {"text", [] { return peru::P<CGraphicElement>(peru::newObject<CGraphicText>()); },
         wxColour(191, 191, 191), wxColour(255, 128, 0)},
        {"circular text",
         [] { return peru::P<CGraphicElement>(peru::newObject<CGraphicTextCircle>()); },
         wxColour(191, 191, 191), wxColour(255, 128, 0)},
        {"table",
         [] {
             // Columns give the table its width; without rows it is empty.
             auto table = peru::newObject<CGraphicTable>();
             table->insertColumns(0, 2, 100);
             return peru::P<CGraphicElement>(table);
         },
         wxColour(128, 128, 128), wxColour(0, 128, 255)},
    };
    for (const auto& c : cases) {
        peru::P<CGraphicElement> element = c.make();
        element->clearContent();
        // Stops here if the element still has content, as the decorations expected below belong to
        // empty elements.
        ASSERT_TRUE(element->isEmpty()) << c.name;
        // Centre and size put the element at x 20 to 220 and y 20 to 140, which leaves a margin of
        // 20 pixels in the 240 x 160 bitmap for the frame.
        element->setCenter(SPoint(120, 80));
        element->setSize(SPoint(200, 120));
        const wxImage output = paintedAt(*element, 0);
        EXPECT_EQ(countPixels(output, *wxWHITE), 240 * 160) << c.name << ": output shows nothing";
        const wxImage editor = paintedAt(*element, 1);
        // An unbroken outline one pixel wide around 200 x 120 has about 640 pixels, so 300 leaves
        // room for gaps but not for a few stray pixels.
        EXPECT_GT(countPixels(editor, c.frame), 300) << c.name << ": the frame";
        EXPECT_GT(countPixels(editor, c.icon), 50) << c.name << ": the placeholder icon";
        // The caption's outline in the plain style's colour.
        EXPECT_GT(countPixels(editor, wxColour(230, 230, 230)), 20) << c.name << ": the caption";
    }
}

TEST_F(EditorDecorationsTest, HoverSelectsTheFrameColour) {
    const wxColour light(191, 191, 191), dark(128, 128, 128), icon(255, 0, 255);
    // Hovering turns the frame dark only if the element can be used: an image must be selectable,
    // a text editable. Hovering without that flag removes even the light frame of an empty image.
    // The placeholder depends on the missing content alone and ignores the flags.
    const struct {
        const char* name;
        bool text;  // a text with content, else an empty image
        uint32_t flags;
        bool lightFrame, darkFrame, placeholder;
    } cases[] = {
        {"empty image", false, kStateSelectable, true, false, true},
        {"hovered selectable image", false, kStateSelectable | kStateHover, false, true, true},
        {"hovered image not selectable", false, kStateHover, false, false, true},
        {"text with content", true, kStateEditable, false, false, false},
        {"hovered editable text", true, kStateEditable | kStateHover, false, true, false},
        {"hovered text not editable", true, kStateHover, false, false, false},
    };
    for (const auto& c : cases) {
        peru::P<CGraphicElement> element;
        if (c.text) {
            auto text = peru::newObject<CGraphicText>();
            // A single small letter makes the text non-empty while adding far fewer grey edge
            // pixels than the 300 that count as a frame.
            text->setPlainText("x", false);
            element = text;
        } else {
            element = peru::newObject<CGraphicImage>();
        }
        element->setCenter(SPoint(120, 80));
        element->setSize(SPoint(200, 120));
        element->setStateFlags(c.flags);
        // Paint state 2 shows frames and placeholders too, not just state 1.
        const wxImage editor = paintedAt(*element, 2);
        // Comparing the two booleans checks both directions: a frame that is missing fails, and so
        // does one that should not be there.
        EXPECT_EQ(countPixels(editor, light) > 300, c.lightFrame) << c.name;
        EXPECT_EQ(countPixels(editor, dark) > 300, c.darkFrame) << c.name;
        EXPECT_EQ(countPixels(editor, icon) > 50, c.placeholder) << c.name;
    }
}

TEST_F(EditorDecorationsTest, OverflowingTextGetsARedBottomLineInTheEditorOnly) {
    auto text = peru::newObject<CGraphicText>();
    text->setPlainText("One line\nand another\nand a third one that does not fit", false);
    text->setCenter(SPoint(120, 80));
    // Three lines can't fit into a height of 12, so the text overflows downwards.
    text->setSize(SPoint(200, 12));
    const int redAt0 = countPixels(paintedAt(*text, 0), *wxRED);
    // The overflow is already known after painting for output, so the missing red there is due to
    // the paint state and not to text that fits.
    ASSERT_TRUE(text->isOverflow());
    const int redAt1 = countPixels(paintedAt(*text, 1), *wxRED);
    EXPECT_EQ(redAt0, 0);
    // Two rows of 200 pixels make 400. A line only one pixel high would give at most 200 and fail.
    EXPECT_GT(redAt1, 300) << "two pixels high along the 200 pixel wide edge";
}

TEST_F(EditorDecorationsTest, TheTableEditorDrawsTheDottedGrid) {
    auto table = peru::newObject<CGraphicTable>();
    table->insertColumns(0, 2, 100);
    // The rows keep the table from being empty, so the grey counted below is the grid and not the
    // frame of an empty table, which has the same colour.
    table->appendRow(30);
    table->appendRow(30);
    table->setCenter(SPoint(120, 80));
    table->setSize(SPoint(200, 120));
    const int greyAt0 = countPixels(paintedAt(*table, 0), wxColour(128, 128, 128));
    const int greyAt5 = countPixels(paintedAt(*table, 5), wxColour(128, 128, 128));
    EXPECT_EQ(greyAt0, 0);
    EXPECT_GT(greyAt5, 40);
}

TEST_F(EditorDecorationsTest, PlaceholderLeavesOutWhatDoesNotFit) {
    wxBitmap* icon = getSkinManager()->getBitmap("22x22_ClickImage.png", true);
    // Without the picture, the two cases that expect no icon would pass for the wrong reason.
    ASSERT_NE(icon, nullptr);
    const struct {
        SRect rect;
        bool iconShown;
    } cases[] = {
        {SRect(0, 0, 200, 120), true},
        {SRect(0, 0, 200, 20), false},  // no room above the caption
        {SRect(0, 0, 0, 0), false},
    };
    for (const auto& c : cases) {
        wxBitmap bitmap = solidBitmap(240, 160, *wxWHITE);
        {
            CEffectDC dc(bitmap);
            // Called directly with a rectangle, so the fitting rule is tested without an element
            // or a paint state. The empty rectangle must be accepted as well.
            drawPlaceholder(dc, "Click me!", c.rect, false, icon);
        }
        EXPECT_EQ(countPixels(bitmap, wxColour(255, 0, 255)) > 0, c.iconShown)
            << c.rect.width << " x " << c.rect.height;
    }
}

}  // namespace
}  // namespace graphics::test
