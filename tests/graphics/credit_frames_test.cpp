// Credit frames: the fade table, the tile grid and its cache (needed tiles,
// trimming after a paint, the 40-tile ceiling, scrolling through many
// pages), scrolling frames that show the right part of the document, the
// area scrolling credits pass through, and fading frames with and without a
// background.
#include "graphics/credit_frames.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/richtext/richtextbuffer.h>

#include "graphics/document_fixture.h"
#include "graphics/graphic_bitmap_tiling.h"
#include "graphics/graphic_text.h"
#include "graphics/pixels.h"
#include "graphics/text_fit.h"
#include "peru/exception.h"

namespace graphics {
namespace {

using test::CDocumentTest;

class CreditFramesTest : public CDocumentTest {
protected:
    /// A document with one filled square (pen in the same colour).
    static peru::P<CGraphicDocument> withSquare(const SRect& square, const wxColour& colour) {
        peru::P<CGraphicDocument> document = CGraphicDocument::create();
        document->add(peru::newObject<CGraphicRectangle>(square, wxPen(colour), wxBrush(colour)));
        return document;
    }

    static std::vector<SRect> tileAreas(const CGraphicBitmapTiling& tiling) {
        std::vector<SRect> areas;
        for (int i = 0; i < tiling.getTileCount(); ++i)
            areas.push_back(tiling.getTileArea(i));
        return areas;
    }
};

TEST_F(CreditFramesTest, FadeAlphaRisesAndFallsAtTheSlotEnds) {
    struct SCase {
        double t;
        int maxAlpha;
        int alpha;
    };
    // Slot 5, fade 0.5 (two documents over 10 time units).
    const SCase cases[] = {
        {0.25, 255, 190},  // 270 * sin(pi / 4) = 190.9
        {0.5, 255, 255},   // 270 capped
        {2.5, 255, 255}, {2.5, 120, 120}, {0.25, 120, 120},
        {4.9, 255, 83},    // 270 * sin(0.1 / 0.5 * pi / 2) = 83.4
        {5.0, 255, 0},     {0.0, 255, 0},   {2.5, 300, 255},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(fadeAlpha(cases[i].t, 5, 0.5, cases[i].maxAlpha), cases[i].alpha) << "case " << i;
    EXPECT_EQ(fadeAlpha(0, 0, 0, 255), 0);  // no slot: no opacity, no undefined value
}

TEST_F(CreditFramesTest, UpdateRendersTheGridTilesAViewMeets) {
    CGraphicBitmapTiling tiling(CGraphicDocument::create(), wxSize(50, 50), SPoint(100, 100), 10);
    tiling.update(SRect(0, 250, 100, 100));
    // Column 1 starts where the view ends: it touches, it does not meet.
    EXPECT_EQ(tileAreas(tiling), (std::vector<SRect>{SRect(0, 200, 100, 100),
                                                      SRect(0, 300, 100, 100)}));
    tiling.update(SRect(0, 250, 100, 100));
    EXPECT_EQ(tiling.getRenderedCount(), 2);
    tiling.update(SRect(0, 250, 0, 100));  // an empty view needs nothing
    EXPECT_EQ(tiling.getRenderedCount(), 2);
}

TEST_F(CreditFramesTest, PaintDrawsEveryNeededTileThenKeepsTheNewest) {
    CGraphicBitmapTiling tiling(CGraphicDocument::create(), wxSize(10, 10), SPoint(100, 100), 4);
    wxBitmap target(60, 40, 24);
    wxMemoryDC dc(target);
    tiling.paint(dc, SRect(0, 0, 300, 200));  // 3 columns of 2 rows
    EXPECT_EQ(tiling.getRenderedCount(), 6);
    // Rendered column by column; the two oldest went after drawing.
    EXPECT_EQ(tileAreas(tiling), (std::vector<SRect>{SRect(100, 0, 100, 100),
                                                      SRect(100, 100, 100, 100),
                                                      SRect(200, 0, 100, 100),
                                                      SRect(200, 100, 100, 100)}));
}

TEST_F(CreditFramesTest, CacheStaysWithinFortyTiles) {
    CGraphicBitmapTiling tiling(CGraphicDocument::create(), wxSize(4, 4), SPoint(100, 100), 100);
    tiling.update(SRect(0, 0, 4000, 100));  // 40 tiles: the ceiling
    EXPECT_EQ(tiling.getTileCount(), 40);
    tiling.update(SRect(0, 50, 1000, 100));  // 10 of row 0 kept, 10 of row 1 new
    EXPECT_EQ(tiling.getTileCount(), 40);
    EXPECT_EQ(tiling.getRenderedCount(), 50);
    tiling.update(SRect(0, 50, 1000, 100));  // the cache is usable again at once
    EXPECT_EQ(tiling.getRenderedCount(), 50);
    try {
        tiling.update(SRect(0, 0, 4100, 100));
        FAIL() << "a view of 41 tiles was cached";
    } catch (const peru::CError& error) {
        EXPECT_EQ(std::string(error.what()).find("Cache size exceeded for CGraphicBitmapTiling"), 0u)
            << error.what();
    }
    EXPECT_EQ(tiling.getTileCount(), 40);
    EXPECT_EQ(tiling.getRenderedCount(), 50);
}

TEST_F(CreditFramesTest, UnusableGeometryRendersNothing) {
    struct SCase {
        wxSize size;
        SPoint extent;
    };
    const SCase cases[] = {{wxSize(10, 10), SPoint(0, 100)},   {wxSize(10, 10), SPoint(100, -1)},
                           {wxSize(0, 10), SPoint(100, 100)},  {wxSize(10, 9000), SPoint(100, 100)}};
    for (const SCase& c : cases) {
        CGraphicBitmapTiling tiling(CGraphicDocument::create(), c.size, c.extent, 4);
        tiling.update(SRect(0, 0, 300, 300));
        EXPECT_EQ(tiling.getRenderedCount(), 0);
    }
    CGraphicBitmapTiling far(CGraphicDocument::create(), wxSize(4, 4), SPoint(1, 1), 4);
    far.update(SRect(1e300, 0, 1e300, 1));  // no endless grid walk
    EXPECT_EQ(far.getRenderedCount(), 0);
    EXPECT_EQ(makeBitmap(0, 10, nullptr), nullptr);
    std::unique_ptr<wxBitmap> clamped(makeBitmap(1, 100000, nullptr));
    EXPECT_EQ(clamped->GetHeight(), kMaxCreditFrameSide);
}

TEST_F(CreditFramesTest, ScrollingFrameShowsTheViewOfItsPosition) {
    // A square at 500..600 of a 1000 high content, seen through a 100 x 100 window.
    peru::P<CGraphicDocument> document = withSquare(SRect(0, 500, 100, 100), *wxRED);
    CGraphicBitmapTiling tiling(document, wxSize(100, 100), SPoint(50, 50), 8);
    const SRect content(0, 0, 100, 1000);
    auto frameAt = [&](double position) {
        return std::unique_ptr<wxBitmap>(renderTiledBitmap(&tiling, 200, 200, 1100, nullptr,
                                                           content, SPoint(100, 100), position))
            ->ConvertToImage();
    };
    wxImage frame = frameAt(550);  // view y = 1100 * 0.5 - 100 = 450
    EXPECT_EQ(pixel(frame, 100, 50).Alpha(), 0);
    EXPECT_EQ(pixel(frame, 100, 150), wxColour(255, 0, 0, 255));
    for (double position : {0.0, 1100.0}) {
        wxImage outside = frameAt(position);
        EXPECT_EQ(countPixels(outside, wxColour(0, 0, 0, 0)), 200 * 200) << position;
    }
}

TEST_F(CreditFramesTest, ScrollingAreaEndsAtTheLastDrawnLineAcrossThePage) {
    // A line of text in a box far taller than the line, below a square.
    wxRichTextBuffer buffer;
    buffer.AddParagraph("Photos: Anna Berg");
    auto text = [&](double rotation) {
        peru::P<CGraphicDocument> document = withSquare(SRect(30, 5, 10, 10), *wxRED);
        auto element = peru::newObject<CGraphicText>();
        element->setRichTextBuffer(&buffer);
        element->setSize(SPoint(40, 20));
        element->setTopLeft(SPoint(35, 20));
        element->setRotation(rotation);
        document->add(element);
        return document;
    };
    // The line as the element lays out its own copy of the text.
    const double line =
        laidOutTextHeight(*toGraphicText(text(0)->getElement(1).get())->getRichTextBuffer(), 40);
    ASSERT_GT(line, 1);
    ASSERT_LT(line, 10);
    peru::P<CGraphicDocument> boxed = text(0);
    boxed->setContentBox(SRect(0, 0, 640, 1400));
    const struct {
        const char* what;
        peru::P<CGraphicDocument> document;
        SRect area;
    } cases[] = {
        {"a level line", text(0), SRect(0, 5, 100, 15 + line)},
        // Turned, the box stands 40 high about its centre at 30: 10 to 50.
        {"a turned box", text(90), SRect(0, 5, 100, 45)},
        {"a content box", boxed, SRect(0, 0, 640, 1400)},
        {"nothing", CGraphicDocument::create(), SRect(0, 0, 100, 0)},
    };
    for (const auto& c : cases) {
        const SRect area = scrollingCreditsArea(*c.document);
        EXPECT_NEAR(area.x, c.area.x, 0.01) << c.what;
        EXPECT_NEAR(area.y, c.area.y, 0.01) << c.what;
        EXPECT_NEAR(area.width, c.area.width, 0.01) << c.what;
        EXPECT_NEAR(area.height, c.area.height, 0.01) << c.what;
    }
}

TEST_F(CreditFramesTest, ScrollingTenPagesRendersAboutOneRowPerTileHeight) {
    peru::P<CGraphicDocument> document = CGraphicDocument::create();
    for (int page = 0; page < 10; ++page)
        document->add(peru::newObject<CGraphicRectangle>(SRect(10, page * 300 + 10, 380, 280),
                                                         *wxBLACK_PEN, *wxBLUE_BRUSH));
    // Tiles of 100 x 100 units at 0.5 pixels per unit; a window of 4 x 3 tiles.
    CGraphicBitmapTiling tiling(document, wxSize(50, 50), SPoint(100, 100), 20);
    const SRect content(0, 0, 400, 3000);
    for (int frame = 0; frame <= 360; ++frame) {
        std::unique_ptr<wxBitmap> bitmap(renderTiledBitmap(&tiling, 200, 150, 360, nullptr,
                                                           content, SPoint(400, 300), frame));
        ASSERT_LE(tiling.getTileCount(), 40) << frame;
    }
    EXPECT_EQ(tiling.getTileCount(), 20);
    // 4 columns of 30 rows of content plus the rows above and below it.
    EXPECT_LE(tiling.getRenderedCount(), 4 * 37);
}

TEST_F(CreditFramesTest, FadingFramesShowOneDocumentPerSlot) {
    SFadingFrameParameters parameters;
    parameters.documents = {withSquare(SRect(0, 0, 100, 100), *wxRED),
                            withSquare(SRect(0, 0, 100, 100), *wxBLUE)};
    parameters.documents[0]->setContentBox(SRect(0, 0, 100, 100));
    parameters.backgroundType = "bt_transparent";
    parameters.duration = 10;
    parameters.width = 40;
    parameters.height = 40;
    struct SCase {
        double position;
        int maxAlpha;
        wxColour colour;  // at the middle; alpha as drawn
    };
    const SCase cases[] = {
        {0.25, 255, wxColour(255, 0, 0, 190)}, {2.5, 255, wxColour(255, 0, 0, 255)},
        {2.5, 120, wxColour(255, 0, 0, 120)},  {5.1, 255, wxColour(0, 0, 255, 83)},
    };
    for (const SCase& c : cases) {
        parameters.position = c.position;
        parameters.maxAlpha = c.maxAlpha;
        std::unique_ptr<wxBitmap> frame(renderFadingFrame(parameters));
        ASSERT_TRUE(frame) << c.position;
        wxColour middle = pixel(*frame, 20, 20);
        EXPECT_EQ(middle.Alpha(), c.colour.Alpha()) << c.position;
        EXPECT_NEAR(middle.Red(), c.colour.Red(), 2) << c.position;
        EXPECT_NEAR(middle.Blue(), c.colour.Blue(), 2) << c.position;
    }
    parameters.position = 5;  // the end of slot 0: faded out
    EXPECT_EQ(pixel(*std::unique_ptr<wxBitmap>(renderFadingFrame(parameters)), 20, 20).Alpha(), 0);
    parameters.position = 10.5;
    EXPECT_EQ(renderFadingFrame(parameters), nullptr);
    parameters.position = 1e300;
    EXPECT_EQ(renderFadingFrame(parameters), nullptr);

    // Over a background the frame is opaque: the background where the
    // document has faded out.
    const wxBitmap green = solidBitmap(40, 40, *wxGREEN);
    parameters.background = &green;
    parameters.backgroundType = "bt_picture";
    parameters.position = 5;
    EXPECT_EQ(pixel(*std::unique_ptr<wxBitmap>(renderFadingFrame(parameters)), 20, 20),
              wxColour(0, 255, 0, 255));
    parameters.position = 2.5;
    EXPECT_EQ(pixel(*std::unique_ptr<wxBitmap>(renderFadingFrame(parameters)), 20, 20),
              wxColour(255, 0, 0, 255));
}

}  // namespace
}  // namespace graphics
