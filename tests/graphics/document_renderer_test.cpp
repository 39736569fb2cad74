// Documents rendered into bitmaps with alpha, judged by ImageMagick against
// reviewed references; element paint matrices and masked painting.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include "graphics/base64_resources.h"
#include "graphics/document_fixture.h"
#include "graphics/document_renderer.h"
#include "graphics/document_xml_text.h"
#include "graphics/effect_dc.h"
#include "graphics/graphic_image.h"
#include "graphics/graphic_mirror.h"
#include "graphics/graphic_text.h"
#include "graphics/graphic_text_circle.h"
#include "graphics/paint_context.h"
#include "graphics/paint_matrix_dc.h"
#include "graphics/picture_judge.h"
#include "graphics/pixels.h"
#include "support/temp_folder.h"

namespace graphics::test {
namespace {

// The base fixture starts the toolkit once for the suite. The tests need that before they touch
// stock colours, pens or bitmaps.
class DocumentRendererTest : public CDocumentTest {};

// Pen and brush share one colour, so the outline cannot show up as a second colour in pixel counts
// or comparisons with a reference.
peru::P<CGraphicRectangle> filled(const SRect& rect, const wxColour& colour) {
    return peru::newObject<CGraphicRectangle>(rect, wxPen(colour), wxBrush(colour));
}

// Adds the elements in list order. The content box is passed in rather than taken from the
// elements, so a test can leave part of it bare: a 50 wide square in a 100 wide box has to keep
// its right half empty.
peru::P<CGraphicDocument> documentOf(std::initializer_list<peru::P<CGraphicRectangle>> elements,
                                     const SRect& contentBox) {
    peru::P<CGraphicDocument> document = CGraphicDocument::create();
    for (const auto& element : elements)
        document->add(element.get());
    document->setContentBox(contentBox);
    return document;
}

TEST_F(DocumentRendererTest, WhiteAndBlackElementsAreBothOpaque) {
    auto document =
        documentOf({filled(SRect(0, 0, 50, 50), *wxWHITE), filled(SRect(50, 0, 50, 50), *wxBLACK)},
                   SRect(0, 0, 100, 50));
    // The picture is two pixels larger each way than the 100 x 50 box. That leaves a scale of
    // exactly 1, (102 - 2) / 100, with a one pixel border around the content, so no edge is
    // blurred by scaling.
    const wxBitmap result =
        renderElementsToBitmap(102, 52, document.get(), nullptr, false, SPoint(0, 0), 1);
    ASSERT_TRUE(result.IsOk());
    // Opacity must not be guessed from the colour. A painter that took either white or black for
    // bare background would lose one of the two squares, and the result would differ from the
    // reference.
    EXPECT_EQ(judgeAgainstReference(result, "render_white_black.png"), 0);
}

// The factor is (202 - 2) / 100 = 2, so the content becomes 200 x 100. The spare height is split
// evenly: (202 - 100) / 2 = 51 rows stay free above and below.
TEST_F(DocumentRendererTest, SourceIsScaledToFitAndCentred) {
    // 100 x 50 into 202 x 202: the width gives the factor 2, the height is
    // centred (rows 51 to 150 covered).
    auto document = documentOf({filled(SRect(0, 0, 100, 50), *wxRED)}, SRect(0, 0, 100, 50));
    // This overload takes the source rectangle explicitly instead of leaving it to the document.
    const wxBitmap result = renderElementsToBitmap(202, 202, SRect(0, 0, 100, 50), document.get(),
                                                   nullptr, true, SPoint(0, 0), 1);
    ASSERT_TRUE(result.IsOk());
    EXPECT_EQ(judgeAgainstReference(result, "render_centred.png"), 0);
}

TEST_F(DocumentRendererTest, MasksActInTheColourAndTheCoveragePass) {
    auto below = documentOf({filled(SRect(0, 0, 50, 50), *wxBLUE)}, SRect(0, 0, 100, 50));
    auto above = documentOf({filled(SRect(0, 0, 100, 50), *wxRED)}, SRect(0, 0, 100, 50));
    // A mask is created through an out parameter, unlike a document, whose create() returns the
    // pointer.
    peru::P<CGraphicDocumentMask> mask;
    CGraphicDocumentMask::create(mask);
    // The mask covers x from 40 to 75 (40 + 35). It is applied to the upper document only, so the
    // blue square below keeps its full extent wherever red is cut away.
    mask->add(filled(SRect(40, 0, 35, 50), *wxWHITE).get());
    CGraphicContainer* documents[] = {below.get(), above.get()};
    // Runs parallel to the documents array: entry i masks document i, and null means unmasked.
    // Both arrays must hold as many entries as the count of 2 passed below.
    CGraphicDocumentMask* masks[] = {nullptr, mask.get()};
    const wxBitmap result = renderElementsToBitmap(102, 52, SRect(0, 0, 100, 50), 2, documents,
                                                   masks, false, SPoint(0, 0), 1);
    ASSERT_TRUE(result.IsOk());
    // Blue up to 40, red from 40 to 75 and nothing beyond.
    EXPECT_EQ(judgeAgainstReference(result, "render_masked.png"), 0);
}

// A mask without elements has to act like no mask at all. Taken literally, it would let nothing
// through and the picture would come out empty.
TEST_F(DocumentRendererTest, AnEmptyMaskPaintsTheDocumentPlainly) {
    auto document = documentOf({filled(SRect(0, 0, 50, 50), *wxRED)}, SRect(0, 0, 100, 50));
    peru::P<CGraphicDocumentMask> mask;
    CGraphicDocumentMask::create(mask);
    const wxBitmap plain =
        renderElementsToBitmap(102, 52, document.get(), nullptr, false, SPoint(0, 0), 1);
    const wxBitmap masked =
        renderElementsToBitmap(102, 52, document.get(), mask.get(), false, SPoint(0, 0), 1);
    // The colour asked for includes alpha 255, so half covered edge pixels are not counted.
    EXPECT_EQ(countPixels(masked, wxColour(255, 0, 0, 255)),
              countPixels(plain, wxColour(255, 0, 0, 255)));
    // Equality alone would also hold for two empty pictures. At scale 1 the square covers 50 x 50
    // pixels, so at least 2500 must be fully red.
    EXPECT_GT(countPixels(masked, wxColour(255, 0, 0, 255)), 50 * 50 - 1);
}

TEST_F(DocumentRendererTest, SizesThatCannotBeAPictureGiveNothing) {
    auto document = documentOf({filled(SRect(0, 0, 10, 10), *wxRED)}, SRect(0, 0, 10, 10));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double width, height;
        SRect source;
        bool drawn;
    } cases[] = {
        {0, 10, SRect(0, 0, 10, 10), false},     {10, 0, SRect(0, 0, 10, 10), false},
        {0.5, 0.5, SRect(0, 0, 10, 10), false},  {1e6, 10, SRect(0, 0, 10, 10), false},
        {10, 1e6, SRect(0, 0, 10, 10), false},   {nan, 10, SRect(0, 0, 10, 10), false},
        {10, 10, SRect(0, 0, 0, 10), false},     {8192, 3, SRect(0, 0, 10, 10), true},
        {12.9, 12.9, SRect(0, 0, 10, 10), true},
    };
    for (const auto& c : cases) {
        // A refused size is reported through a bitmap that is not Ok. Callers have to check IsOk()
        // before they use the result.
        const wxBitmap result = renderElementsToBitmap(c.width, c.height, c.source, document.get(),
                                                       nullptr, false, SPoint(0, 0), 1);
        EXPECT_EQ(result.IsOk(), c.drawn) << c.width << " x " << c.height;
        if (c.drawn) {
            // Asked for only when something was drawn. The cast truncates just as the renderer
            // must, so 12.9 expects a width of 12, not 13.
            EXPECT_EQ(result.GetWidth(), static_cast<int>(c.width));
        }
    }
}

// Documents whose elements of every type have centres or sizes of NaN, the infinities,
// plus or minus 1e32 and -0 (made by out_of_range/make_documents.py), painted both ways
// stored documents are painted: nothing lands in the picture from centres far out of it.
// (Infinite centres make NaN corners, painted at 0 like any NaN.)
TEST_F(DocumentRendererTest, OutOfRangeCentresAndSizesArePainted) {
    // With nothingShown false the pixels are not judged at all; painting merely has to finish and
    // give a valid bitmap. It does not mean that something must be visible.
    const struct {
        const char* file;
        bool nothingShown;
    } cases[] = {
        {"centre_nan.xml", false},
        {"centre_inf.xml", false},
        {"centre_minus_inf.xml", false},
        {"centre_1e32.xml", true},
        {"centre_minus_1e32.xml", true},
        {"centre_minus_0.xml", false},
        {"size_nan.xml", false},
        {"size_inf.xml", false},
        {"size_minus_inf.xml", false},
        {"size_1e32.xml", false},
        {"size_minus_1e32.xml", false},
        {"size_minus_0.xml", false},
        {"centre_1e32_rectangle.xml", true},
    };
    for (const auto& c : cases) {
        const std::string text =
            lumi_test::readBytes(std::string(LUMI_TEST_DATA_DIR) + "/out_of_range/" + c.file);
        // An unreadable or empty file has to stop the test here, or the case would go on without
        // any input.
        ASSERT_FALSE(text.empty()) << c.file;
        peru::P<CGraphicDocument> document = CGraphicDocument::create();
        auto store = peru::newObject<CBase64Resources>();
        readGraphicDocumentText(*document, text, *store);
        // Guards against a vacuous pass: a document that was read without elements would also show
        // nothing.
        EXPECT_GT(document->getCount(), 0) << c.file;
        const wxBitmap direct =
            renderDocumentThroughMatrix(64, 48, SMatrix::identity(), document.get(), 0);
        ASSERT_TRUE(direct.IsOk()) << c.file;
        // The second way of painting. Its bitmap is dropped because the call only has to survive
        // the values.
        renderElementsToBitmap(64, 48, document.get(), nullptr, true, SPoint(), 0);
        if (c.nothingShown) {
            const wxImage image = direct.ConvertToImage();
            // Has to come before the loop: without an alpha channel GetAlpha() returns null, and
            // the loop indexes it directly.
            ASSERT_TRUE(image.HasAlpha()) << c.file;
            int shown = 0;
            // Walks all 64 * 48 = 3072 alpha bytes. A single one above 0 counts, so even a faint
            // trace at an edge fails the case.
            for (int i = 0; i < 64 * 48; ++i)
                shown += image.GetAlpha()[i] != 0;
            EXPECT_EQ(shown, 0) << c.file;
        }
    }
}

// Elements with what each paints (an image with its picture, a text with its lines, a
// mirror with a document) whose sizes are NaN, infinite, 1e32 or just past an int's
// range, and a mirror far out of the picture, painted both ways,
// in the editor's states, and hit for transparency: every size reaches the device
// context through the clamp, and nothing of them lands in the picture. The sanitizer
// pass replays the same documents (fuzz corpus "every_size_*.xml").
TEST_F(DocumentRendererTest, ElementsWithWhatTheyPaintTakeAnySize) {
    // The value 3e9 is there because it is an ordinary finite number that still exceeds the
    // largest 32-bit int, 2147483647. Converting such a double to int without a range check is
    // undefined in C++.
    const double values[] = {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), 1e32, -1e32, 3e9};
    wxImage red(8, 8);
    red.SetRGB(wxRect(0, 0, 8, 8), 255, 0, 0);
    for (double value : values) {
        SCOPED_TRACE(value);
        peru::P<CGraphicDocument> document = CGraphicDocument::create();
        auto image = peru::newObject<CGraphicImage>();
        image->setBitmap(wxBitmap(red));
        auto text = peru::newObject<CGraphicText>();
        text->setPlainText("Lumivista", true);
        auto mirror = peru::newObject<CGraphicMirror>();
        peru::P<CGraphicDocument> mirrored = CGraphicDocument::create();
        // One small document serves both mirrors below, so they have ordinary content to paint and
        // their own size or centre is the only extreme value.
        mirrored->add(rectangleAt(0, 0, 10, 10).get());
        mirror->setDocument(mirrored.get());
        for (CGraphicElement* element :
             {static_cast<CGraphicElement*>(image.get()), static_cast<CGraphicElement*>(text.get()),
              static_cast<CGraphicElement*>(mirror.get())}) {
            // The centre is the middle of the 64 x 48 picture. Only the size is extreme here, so
            // the elements cannot be passed over merely for lying outside.
            element->setCenter(SPoint(32, 24));
            element->setSize(SPoint(value, value));
            document->add(element);
        }
        // The opposite case: an ordinary size of 10 x 10 with the extreme value in the centre,
        // negated for y so that both signs occur in one element.
        auto far = peru::newObject<CGraphicMirror>();
        far->setDocument(mirrored.get());
        far->setCenter(SPoint(value, -value));
        far->setSize(SPoint(10, 10));
        document->add(far.get());
        document->setContentBox(SRect(0, 0, 64, 48));
        const wxBitmap direct =
            renderDocumentThroughMatrix(64, 48, SMatrix::identity(), document.get(), 0);
        ASSERT_TRUE(direct.IsOk());
        const wxImage shown = direct.ConvertToImage();
        ASSERT_TRUE(shown.HasAlpha());
        // Row 24, column 32, at index 24 * 64 + 32 = 1568: the shared centre of the three
        // oversized elements, where a wrongly clamped shape would most likely show.
        EXPECT_EQ(shown.GetAlpha()[24 * 64 + 32], 0);
        renderElementsToBitmap(64, 48, document.get(), nullptr, true, SPoint(), 1);
        // An opaque 24 bit bitmap stands for the editor's surface, in contrast to the pictures
        // with alpha above.
        wxBitmap editor(64, 48, 24);
        wxMemoryDC dc(editor);
        SPaintContext context(&dc, nullptr);
        context.targetRect = SRect(0, 0, 64, 48);
        context.visibleRect = context.targetRect;
        for (int state : {1, 2}) {
            context.paintState = state;
            for (int i = 0; i < document->getCount(); ++i) {
                document->getElement(i)->paint(context);
                // Hit testing has to agree with painting: a point where nothing lands must count
                // as transparent, or an invisible element could be picked there.
                EXPECT_TRUE(document->getElement(i)->isTransparentAt(32, 24, context));
            }
        }
    }
}

TEST_F(DocumentRendererTest, RotatedMirroredTextMatchesItsReference) {
    auto text = peru::newObject<CGraphicText>();
    text->setPlainText("Lumivista", true);
    wxRichTextAttr style;
    style.SetFontFaceName("Arial");
    style.SetFontSize(20);
    style.SetTextColour(*wxBLACK);
    text->getRichTextBuffer()->SetBasicStyle(style);
    text->setCenter(SPoint(80, 60));
    text->setSize(SPoint(140, 40));
    text->setRotation(30);
    // Index 1 is the mirroring that swaps left and right; index 0 swaps top and bottom. The
    // mapping test further down pins this.
    text->setMirror(1, true);
    peru::P<CGraphicDocument> document = CGraphicDocument::create();
    document->add(text.get());
    document->setContentBox(SRect(0, 0, 160, 120));
    const wxBitmap result =
        renderElementsToBitmap(162, 122, document.get(), nullptr, false, SPoint(0, 0), 1);
    ASSERT_TRUE(result.IsOk());
    // Glyph edges may move by a shade between font versions.
    EXPECT_LT(judgeAgainstReference(result, "text_rotated_mirrored.png", "30%"), 40);
}

// The flag passed last to renderDocumentThroughMatrix switches the halo on. Both kinds of text
// have to obey it, and the same document is painted with and without it.
TEST_F(DocumentRendererTest, BlackTextsOverAFrameGetALightHalo) {
    // Laid over a movie frame, black letters show by their halo over its black ground;
    // elsewhere black stays black.
    auto text = peru::newObject<CGraphicText>();
    auto circle = peru::newObject<CGraphicTextCircle>();
    const struct {
        const char* kind;
        CGraphicText* element;
    } cases[] = {{"text", text.get()}, {"circular text", circle.get()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        c.element->setPlainText("Summer in Lisboa", true);
        wxRichTextAttr style;
        style.SetFontSize(20);
        style.SetTextColour(*wxBLACK);
        c.element->getRichTextBuffer()->SetBasicStyle(style);
        c.element->setCenter(SPoint(80, 60));
        c.element->setSize(SPoint(140, 100));
        peru::P<CGraphicDocument> document = CGraphicDocument::create();
        document->add(c.element);
        document->setContentBox(SRect(0, 0, 160, 120));
        // Counts light pixels and, on the way, checks that enough dark ones exist. A pixel is
        // light when its channels sum to more than 600 and dark below 180: (210, 210, 210) gives
        // 630 and counts as light, (50, 50, 50) gives 150 and counts as dark.
        auto light = [&](bool overFrame) {
            const wxImage image = renderDocumentThroughMatrix(160, 120, SMatrix::identity(),
                                                              document.get(), 1, overFrame)
                                      .ConvertToImage();
            int count = 0, dark = 0;
            for (int y = 0; y < image.GetHeight(); ++y)
                for (int x = 0; x < image.GetWidth(); ++x) {
                    // Skips thin edge pixels, whose colour says little. HasAlpha() is asked first
                    // because GetAlpha(x, y) needs an alpha channel; a picture without one counts
                    // nothing and fails the check for dark pixels.
                    if (!image.HasAlpha() || image.GetAlpha(x, y) < 192)
                        continue;
                    const int sum = image.GetRed(x, y) + image.GetGreen(x, y) +
                                    image.GetBlue(x, y);
                    count += sum > 3 * 200;
                    dark += sum < 3 * 60;
                }
            // Runs on both calls. Without it the expected 0 light pixels would also be met by a
            // picture in which no text was painted.
            EXPECT_GT(dark, 20) << "the letters themselves stay black";
            return count;
        };
        EXPECT_EQ(light(false), 0);
        EXPECT_GT(light(true), 100);
    }
}

// --- element paint matrices

TEST_F(DocumentRendererTest, ElementMappingMirrorsAndTurnsWithTheElement) {
    // The same rectangle is passed as both rectangles of the mapping, so no scaling or shift joins
    // in and the matrix holds the element's rotation and mirroring alone.
    const SRect rect(0, 0, 100, 50);
    const struct {
        const char* name;
        double rotation;
        bool mirrorX, mirrorY;
        SPoint from, to;  // element point and its device place
    } cases[] = {
        {"plain", 0, false, false, {10, 5}, {10, 5}},
        {"mirror-x turns the top edge to the bottom", 0, true, false, {50, 0}, {50, 50}},
        {"mirror-x keeps horizontal lines", 0, true, false, {0, 25}, {0, 25}},
        {"mirror-y swaps left and right", 0, false, true, {0, 25}, {100, 25}},
        {"90 degrees: the left end goes up", 90, false, false, {0, 25}, {50, -25}},
        {"90 degrees: the right end goes down", 90, false, false, {100, 25}, {50, 75}},
    };
    // Turning is about the centre (50, 25) with y pointing down. At 90 degrees the left end (0,
    // 25) lies at offset (-50, 0), which turns to (0, -50) and lands at (50, -25). Mirror-x maps y
    // to 50 - y, mirror-y maps x to 100 - x.
    for (const auto& c : cases) {
        auto element = rectangleAt(0, 0, 100, 50);
        element->setRotation(c.rotation);
        element->setMirror(0, c.mirrorX);
        element->setMirror(1, c.mirrorY);
        // No device context is needed, since only the matrix is read and nothing is drawn.
        CPaintToDC mapping(nullptr, SMatrix::identity(), *element, rect, rect);
        const SPoint device = mapping.getMatrix().transformPoint(c.from);
        // The tolerance absorbs rounding: the cosine of 90 degrees does not come out as exactly 0
        // in floating point.
        EXPECT_NEAR(device.x, c.to.x, 1e-9) << c.name;
        EXPECT_NEAR(device.y, c.to.y, 1e-9) << c.name;
    }
}

TEST_F(DocumentRendererTest, MappedLinesLandOnWholePixels) {
    wxBitmap bitmap = solidBitmap(40, 40, *wxWHITE);
    auto element = rectangleAt(0, 0, 20, 20);
    element->setRotation(90);
    {
        // The inner block ends the device context before the bitmap is converted. While a bitmap
        // is still selected into a wxMemoryDC, its pixels should not be read.
        wxMemoryDC dc(bitmap);
        // Parent: moved by (10.7, 10.7); the horizontal middle line turns
        // vertical at x = floor(10.7 + 10) = 20.
        CPaintToDC mapping(&dc, SMatrix::makeTranslation(10.7, 10.7), *element, SRect(0, 0, 20, 20),
                           SRect(0, 0, 20, 20));
        mapping.setPen(*wxBLACK_PEN);
        mapping.drawLine(0, 10, 20, 10);
    }
    const wxImage image = bitmap.ConvertToImage();
    // The turned line runs down from y = 10.7 to 30.7, so row 15 crosses it in column 20. Column
    // 15 in the same row lies beside the line and has to keep the background.
    EXPECT_EQ(pixel(image, 20, 15), wxColour(0, 0, 0));
    EXPECT_EQ(pixel(image, 15, 15), wxColour(255, 255, 255));
}

}  // namespace
}  // namespace graphics::test
