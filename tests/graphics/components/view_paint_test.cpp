// What the canvas paints: background fills and their caches, the caption
// strip and its markup, rulers, pictures of the document and copies of
// another canvas's surroundings.
#include <wx/dcmemory.h>
#include <wx/settings.h>

#include "graphics/components/caption_markup.h"
#include "graphics/components/view_fixture.h"
#include "graphics/skin_manager.h"
#include "support/temp_folder.h"

namespace graphics::components::test {
namespace {

class ViewPaintTest : public CViewTest {};

// The two colours differ widely in every channel, so a pixel of one cannot be mistaken for the
// other.
const wxColour kFirst(10, 200, 30);
const wxColour kSecond(240, 20, 60);

TEST_F(ViewPaintTest, CheckerboardStartsWithTheSecondColourAndIsCachedPerSize) {
    CView* view = makeView(20, 12);
    view->setBackground(SFill(kFirst, kSecond, 1));
    // The squares are 8 pixels wide. Column and row number of a square added together give the
    // colour: even is the second colour, odd the first. Pixel (19, 11) lies in column 2 and row 1,
    // sum 3, hence the first.
    const wxImage image = paintedImage(*view);
    EXPECT_EQ(pixelAt(image, 0, 0), kSecond);
    EXPECT_EQ(pixelAt(image, 8, 0), kFirst);
    EXPECT_EQ(pixelAt(image, 16, 0), kSecond);
    EXPECT_EQ(pixelAt(image, 0, 8), kFirst);
    EXPECT_EQ(pixelAt(image, 19, 11), kFirst);
    const wxBitmap* cache = view->getBackgroundCacheForTesting();
    ASSERT_NE(cache, nullptr);
    paintedImage(*view);
    // The same address after a second paint shows that the bitmap was reused; only a change of the
    // client size makes a new one, 24 pixels wide.
    EXPECT_EQ(view->getBackgroundCacheForTesting(), cache);
    view->SetClientSize(24, 12);
    paintedImage(*view);
    EXPECT_EQ(view->getBackgroundCacheForTesting()->GetWidth(), 24);
}

TEST_F(ViewPaintTest, GradientPictureAndDisabledFills) {
    CView* view = makeView(40, 40);
    // Kind 0 runs from the first colour at the top to the second at the bottom. The limits leave
    // room for rounding in the rows next to the edges.
    view->setBackground(SFill(*wxBLACK, *wxWHITE, 0));
    wxImage image = paintedImage(*view);
    EXPECT_LT(image.GetRed(20, 1), 20);
    EXPECT_GT(image.GetRed(20, 38), 235);

    wxImage square(2, 2);
    square.SetRGB(wxRect(0, 0, 2, 2), 0, 0, 255);
    view->setBackground(SFill(wxBitmap(square)));
    image = paintedImage(*view);
    EXPECT_EQ(pixelAt(image, 39, 39), *wxBLUE);  // stretched over the whole window

    // A default fill is switched off, so the window's own background colour shows instead.
    SFill off;
    view->SetBackgroundColour(kFirst);
    view->setBackground(off);
    EXPECT_EQ(pixelAt(paintedImage(*view), 20, 20), kFirst);
}

TEST_F(ViewPaintTest, WithoutDocumentOnlyBackgroundAndExtras) {
    CView* view = makeView(60, 40);
    view->setBackground(SFill(kFirst, kFirst, 0));
    // Asks for both bars. They exist without a document but stay disabled, as there is nothing to
    // scroll.
    view->setScrollbars(3);
    const wxImage image = paintedImage(*view);
    EXPECT_EQ(pixelAt(image, 20, 20), kFirst);
    EXPECT_FALSE(view->getScrollBar(true)->IsEnabled());
    EXPECT_FALSE(view->getScrollBar(false)->IsEnabled());
}

/// Paints markup into a white picture with black text.
wxImage markupImage(const wxString& text, int* width = nullptr) {
    wxBitmap picture(200, 30, 24);
    {
        // The inner block ends the DC before the bitmap is converted, because a bitmap should not
        // be read while it is still selected into a memory DC.
        wxMemoryDC dc(picture);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetFont(*wxNORMAL_FONT);
        dc.SetTextForeground(*wxBLACK);
        // Asking for the width also chooses the function: the font markup routine returns the
        // width it drew, while the other call is the one the picture tests use.
        if (width)
            *width = drawFontMarkupText(dc, text, 2, 5);
        else
            drawMarkupText(dc, text, 2, 5);
    }
    return picture.ConvertToImage();
}

/// First and last column holding a dark pixel; -1 when none.
std::pair<int, int> inkColumns(const wxImage& image) {
    // Only red and green are compared, so a blue picture counts as ink just as black text does.
    // Columns run from left to right, so first is set once and last keeps being overwritten.
    int first = -1, last = -1;
    for (int x = 0; x < image.GetWidth(); ++x)
        for (int y = 0; y < image.GetHeight(); ++y)
            if (image.GetRed(x, y) < 128 && image.GetGreen(x, y) < 128) {
                if (first < 0)
                    first = x;
                last = x;
            }
    return {first, last};
}

TEST_F(ViewPaintTest, CaptionMarkupDrawsPicturesAndSwitchesFonts) {
    lumi_test::CTempFolder folder;
    wxImage dot(6, 6);
    dot.SetRGB(wxRect(0, 0, 6, 6), 0, 0, 255);
    ASSERT_TRUE(dot.SaveFile(folder.path("dot.png"), wxBITMAP_TYPE_PNG));
    getSkinManager()->setArtFolder(folder.path());

    const wxImage withPicture = markupImage("img[dot.png]Word");
    // Drawing starts at x = 2, so a picture 6 pixels wide covers the columns 2 to 7; both ends are
    // checked.
    EXPECT_EQ(pixelAt(withPicture, 2, 15), *wxBLUE);
    EXPECT_EQ(pixelAt(withPicture, 7, 15), *wxBLUE);
    int plainWidth = 0;
    markupImage("Word", &plainWidth);
    // The last ink columns are compared, not the first: the blue picture is ink too, so the first
    // column would be the picture's and not the word's.
    const wxImage plain = markupImage("Word");
    // The word moved right by the picture's width.
    EXPECT_EQ(inkColumns(withPicture).second, inkColumns(plain).second + 6);

    // A picture the skin lacks shows the program's drawn stand-in in its
    // place, so the author sees which one is missing; the text makes room.
    const std::pair<int, int> standIn = inkColumns(markupImage("img[none.png]"));
    EXPECT_GE(standIn.first, 2);
    EXPECT_LE(standIn.second, 2 + 16);
    EXPECT_EQ(inkColumns(markupImage("img[none.png]Word")).second, inkColumns(plain).second + 16);
    // Unterminated markers are text.
    int unterminated = 0;
    markupImage("img[Word", &unterminated);
    EXPECT_GT(inkColumns(markupImage("img[Word")).first, -1);
    int boldWidth = 0, lightWidth = 0, normalWidth = 0, unknownWidth = 0;
    markupImage("font[bold]Wide words here", &boldWidth);
    markupImage("font[LIGHT]Wide words here", &lightWidth);
    markupImage("font[NORMAL]Wide words here", &normalWidth);
    markupImage("font[italic]Wide words here", &unknownWidth);
    // The widths tell the fonts apart: LIGHT is as wide as bold, and an unknown name such as
    // italic keeps the normal font. In none of these cases is the marker itself drawn.
    EXPECT_GT(boldWidth, normalWidth);
    EXPECT_EQ(lightWidth, boldWidth);
    EXPECT_EQ(unknownWidth, normalWidth);
    int fontText = 0;
    markupImage("font[bold", &fontText);
    wxBitmap measure(1, 1);
    wxMemoryDC dc(measure);
    // Must be the font that markupImage() sets, since equal widths are the proof that an
    // unterminated marker is drawn letter by letter.
    dc.SetFont(*wxNORMAL_FONT);
    EXPECT_EQ(fontText, dc.GetTextExtent("font[bold").x);
}

TEST_F(ViewPaintTest, CaptionStripIsTranslucentRedAtTheBottom) {
    CView* view = makeView(200, 100);
    view->setBackground(SFill(*wxWHITE, *wxWHITE, 0));
    // A pointer within 10 pixels of the strip would make it jump to the top, and the pixel read
    // below would then be plain background.
    view->WarpPointer(100, 5);  // far from the strip
    view->setCaption("Caption");
    view->showCaption(true);
    const wxImage image = paintedImage(*view);
    // Red at alpha 150 over white.
    const wxColour strip = pixelAt(image, 195, 95);
    EXPECT_NEAR(strip.Red(), 255, 2);
    // White keeps 255 x (1 - 150 / 255) = 105 of its green, and red stays at 255. The pixel near
    // the right end avoids the caption text, and the tolerances allow for rounding while blending.
    EXPECT_NEAR(strip.Green(), 105, 3);
    EXPECT_EQ(pixelAt(image, 100, 50), *wxWHITE);
}

TEST_F(ViewPaintTest, RulersTakeSpaceAndHighlightTheirBand) {
    CView* view = makeView(200, 150);
    view->setBackground(SFill(kFirst, kFirst, 0));
    view->showRulers(true);
    // Each ruler takes 20 pixels and one more for its edge line: 200 - 21 = 179 and 150 - 21 =
    // 129.
    EXPECT_TRUE(view->getVisibleRect().isNearlyEqual(SRect(21, 21, 179, 129)));
    view->setDocument(documentOf(SRect(0, 0, 100, 50)));
    auto param = peru::newObject<CRulerParam>();
    // Ticks and labels are switched off first, so that the sampled ruler pixels can hold nothing
    // but the ruler's own background.
    param->showTicks = false;
    param->setShowLabels(false);
    view->setRulerParam(param);
    wxImage image = paintedImage(*view);
    EXPECT_EQ(pixelAt(image, 100, 10), *wxWHITE);   // top ruler, no ticks
    EXPECT_EQ(pixelAt(image, 100, 20), *wxBLACK);   // its lower edge
    EXPECT_EQ(pixelAt(image, 20, 100), *wxBLACK);   // the left ruler's right edge
    EXPECT_EQ(pixelAt(image, 10, 60), *wxWHITE);

    view->setRulerHighlight(SRect(0, 0, 50, 25));
    image = paintedImage(*view);
    const wxColour band = wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVECAPTION);
    // The highlight is given in document units. Its middle mapped to the window gives the column
    // to sample in the top ruler and the row to sample in the left one.
    const SPoint corner = view->documentToWindow(SPoint(25, 12));
    EXPECT_EQ(pixelAt(image, int(corner.x), 10), band);
    EXPECT_EQ(pixelAt(image, 10, int(corner.y)), band);

    // The view keeps this very object and not a copy, so the change shows at the next paint
    // without another setRulerParam().
    param->showTicks = true;
    image = paintedImage(*view);
    const SPoint tick = view->documentToWindow(SPoint(10, 0));
    EXPECT_EQ(pixelAt(image, int(tick.x), 18), *wxBLACK);  // a long tick above the edge
}

TEST_F(ViewPaintTest, RendersTheDocumentWithAlpha) {
    CView* view = makeView(100, 60);
    // The background must leave the pixels alone, otherwise it would fill the places whose alpha
    // is expected to be 0.
    SFill nothing(*wxWHITE, *wxWHITE, 5);  // a kind that draws nothing
    view->setBackground(nothing);
    view->setDocument(documentOf(SRect(0, 0, 100, 50), {rectangleAt(SRect(0, 0, 50, 50), *wxRED)}));
    view->documentToWindow(SPoint());
    SPaintContext context(nullptr, view);
    context.targetRect = SRect(0, 0, 100, 60);
    context.matrix = view->getTransform();
    const wxImage picture = view->renderDocumentToBitmap(context, nullptr, true).ConvertToImage();
    ASSERT_TRUE(picture.HasAlpha());
    const SPoint inside = view->documentToWindow(SPoint(25, 25));
    // The rectangle covers the left half of the document and is opaque there; (95, 30) lies to the
    // right of it, where nothing is painted and the picture stays transparent.
    EXPECT_EQ(picture.GetAlpha(int(inside.x), int(inside.y)), 255);
    EXPECT_EQ(picture.GetRed(int(inside.x), int(inside.y)), 255);
    EXPECT_EQ(picture.GetAlpha(95, 30), 0);
}

TEST_F(ViewPaintTest, CopyFromSplitsTheOtherDocumentAroundTheElement) {
    CView* other = makeView(100, 100);
    auto a = rectangleAt(SRect(0, 0, 10, 10));
    auto b = rectangleAt(SRect(10, 0, 10, 10));
    auto c = rectangleAt(SRect(20, 0, 10, 10));
    other->setDocument(documentOf(SRect(0, 0, 100, 50), {a, b, c}));
    other->setBackground(SFill(kFirst, kSecond, 1));
    other->addElementControlWithObject(-3, documentOf(SRect(0, 0, 1, 1)), nullptr, false);
    other->addElementControlWithObject(2, documentOf(SRect(0, 0, 1, 1)), nullptr, false);

    CView* view = makeView(100, 100);
    // The document is split at b: what comes before it goes into a layer with id -1, what follows
    // into one with id 1, and b itself is left out. The other view's own layers move 10 further
    // from zero, -3 to -13 and 2 to 12, so they stay outside these two.
    view->copyFrom(*other, b);
    EXPECT_EQ(view->getBackground().kind, 1);
    const auto& layers = view->getLayers();
    ASSERT_EQ(layers.size(), 4u);
    EXPECT_EQ(layers[0].id, -13);
    EXPECT_EQ(layers[1].id, -1);
    EXPECT_EQ(layers[1].container->getCount(), 1);
    // The same element and not a copy: both views share it, so a change made through one is
    // visible in the other.
    EXPECT_EQ(layers[1].container->getElement(0).get(), a.get());
    // The split layers keep the whole document's content box and do not shrink to their own
    // elements.
    EXPECT_TRUE(layers[1].container->getContentBox().isNearlyEqual(SRect(0, 0, 100, 50)));
    EXPECT_EQ(layers[2].id, 1);
    EXPECT_EQ(layers[2].container->getElement(0).get(), c.get());
    EXPECT_EQ(layers[3].id, 12);

    CView* absent = makeView(100, 100);
    // An element that is not in the document gives no point to split at. All three elements go
    // into the layer with id -1 and there is no layer with id 1, so three records remain instead
    // of four.
    absent->copyFrom(*other, rectangleAt(SRect(0, 0, 1, 1)));
    ASSERT_EQ(absent->getLayers().size(), 3u);
    EXPECT_EQ(absent->getLayers()[1].id, -1);
    EXPECT_EQ(absent->getLayers()[1].container->getCount(), 3);
}

}  // namespace
}  // namespace graphics::components::test
