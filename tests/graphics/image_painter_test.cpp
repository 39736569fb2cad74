// Image painters: nine-patch and tiling rectangles through a recording
// painter, and the graphics-context painter's sampling.
#include "graphics/image_painter.h"

#include <vector>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "graphics/colour_functions.h"
#include "graphics/effect_dc.h"
#include "graphics/effect_graphics_context.h"
#include "graphics/geometry_printers.h"
#include "support/gui_app.h"

namespace graphics {
namespace {

// Checks how a rectangle is cut into stretched pieces without looking at pixels: a recording
// painter stores the destination and source of each piece, and the tests compare that list, order
// included. Nine-patch painting and tiling both end in the one overridden drawing call, so the
// list shows their whole result. The last test runs the two real back ends on bitmaps and samples
// pixels instead.
struct SDraw {
    wxRect dest;
    wxRect source;
};

class CRecordingPainter : public CImagePainter {
public:
    // A null source stands for the whole bitmap and is stored as its full rectangle.
    void drawStretched(const wxRect& dest, const wxBitmap& bitmap, const wxRect* source) override {
        draws.push_back({dest, source ? *source : wxRect(bitmap.GetSize())});
    }
    std::vector<SDraw> draws;
};

class ImagePainterTest : public lumi_test::CGuiTest {};

void expectDraws(const std::vector<SDraw>& actual, const std::vector<SDraw>& expected) {
    // A failed assertion leaves only this helper, which keeps the indexing below in range; the
    // calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].dest, expected[i].dest) << i;
        EXPECT_EQ(actual[i].source, expected[i].source) << i;
    }
}

TEST_F(ImagePainterTest, NinePatchOfThirtyPixels) {
    wxBitmap bitmap(30, 30);
    const int margins[4] = {10, 10, 10, 10};
    CRecordingPainter painter;
    // The margins take 20 of the 100 and 20 of the 50 pixels, so the middle is 80 x 30 while every
    // source part stays 10 x 10.
    painter.paintNinePatch(wxRect(0, 0, 100, 50), bitmap, margins);
    expectDraws(painter.draws, {
                                   {{0, 0, 10, 10}, {0, 0, 10, 10}},  // corners
                                   {{90, 0, 10, 10}, {20, 0, 10, 10}},
                                   {{90, 40, 10, 10}, {20, 20, 10, 10}},
                                   {{0, 40, 10, 10}, {0, 20, 10, 10}},
                                   {{0, 10, 10, 30}, {0, 10, 10, 10}},    // left
                                   {{90, 10, 10, 30}, {20, 10, 10, 10}},  // right
                                   {{10, 0, 80, 10}, {10, 0, 10, 10}},    // top
                                   {{10, 40, 80, 10}, {10, 20, 10, 10}},  // bottom
                                   {{10, 10, 80, 30}, {10, 10, 10, 10}},  // centre
                               });

    CRecordingPainter overlapping;
    // With an overlap of 1 the left edge grows only in height, from y 10 and 30 rows to y 9 and 32
    // rows, while the centre grows on all four sides.
    overlapping.overlap = 1;
    overlapping.paintNinePatch(wxRect(0, 0, 100, 50), bitmap, margins);
    ASSERT_EQ(overlapping.draws.size(), 9u);
    EXPECT_EQ(overlapping.draws[4].dest, wxRect(0, 9, 10, 32));
    EXPECT_EQ(overlapping.draws[8].dest, wxRect(9, 9, 82, 32));
}

TEST_F(ImagePainterTest, TiledEdgesAndOversizedMargins) {
    wxBitmap bitmap(30, 30);
    const int margins[4] = {10, 10, 10, 10};
    CRecordingPainter painter;
    // In this mode the top edge repeats its 10-pixel part across 95 - 20 = 75 pixels: seven full
    // copies and one of 5.
    painter.edgeMode = 1;
    painter.paintNinePatch(wxRect(0, 0, 95, 50), bitmap, margins);
    std::vector<int> topXs;
    for (const SDraw& draw : painter.draws)
        if (draw.dest.y == 0 && draw.source.y == 0 && draw.source.x == 10)
            topXs.push_back(draw.dest.x);
    EXPECT_EQ(topXs, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80}));
    // Four corners and one draw each for left and right come first, so the top row starts at index
    // 6 and its eighth copy is index 13.
    EXPECT_EQ(painter.draws[4 + 2 + 7].dest, wxRect(80, 0, 5, 10));  // last copy cut

    // Margins past the picture: parts without a source are skipped.
    CRecordingPainter oversized;
    // Entries 0 and 2 act horizontally, 1 and 3 vertically. 30 - 40 leaves no middle column, which
    // drops top, bottom and centre; 30 - 10 leaves 20 rows for left and right.
    const int wide[4] = {20, 5, 20, 5};
    oversized.paintNinePatch(wxRect(0, 0, 100, 50), bitmap, wide);
    for (const SDraw& draw : oversized.draws) {
        EXPECT_GT(draw.source.width, 0);
        EXPECT_GT(draw.source.height, 0);
    }
    EXPECT_EQ(oversized.draws.size(), 6u);  // 4 corners, left and right
}

TEST_F(ImagePainterTest, PlainPicturesAndTiles) {
    wxBitmap bitmap(40, 30);
    const int none[4] = {0, 0, 0, 0};
    CRecordingPainter same;
    same.paintNinePatch(wxRect(5, 5, 40, 30), bitmap, none);
    expectDraws(same.draws, {{{5, 5, 40, 30}, {0, 0, 40, 30}}});

    CRecordingPainter tiles;
    // 100 pixels take columns of 40, 40 and 20, and 70 take rows of 30, 30 and 10. Tiles run row
    // by row, so index 2 ends the first row and index 8 is cut both ways.
    tiles.tileRect(wxRect(0, 0, 100, 70), bitmap);
    ASSERT_EQ(tiles.draws.size(), 9u);
    EXPECT_EQ(tiles.draws[2].dest, wxRect(80, 0, 20, 30));
    EXPECT_EQ(tiles.draws[8].dest, wxRect(80, 60, 20, 10));

    // A one-pixel picture over a large area is drawn as larger tiles of it,
    // not millions of calls; they still cover the area exactly.
    wxImage dot(1, 1);
    dot.SetRGB(0, 0, 10, 20, 30);
    CRecordingPainter many;
    many.tileRect(wxRect(3, 4, 3000, 2000), wxBitmap(dot));
    // One call per pixel would be six million; tiles of 256 need about 12 columns by 8 rows.
    ASSERT_LE(many.draws.size(), 4096u);
    int64_t covered = 0;
    for (const SDraw& draw : many.draws) {
        EXPECT_TRUE(wxRect(3, 4, 3000, 2000).Contains(draw.dest))
            << ::testing::PrintToString(draw.dest);
        covered += int64_t(draw.dest.width) * draw.dest.height;
    }
    EXPECT_EQ(covered, 3000 * 2000);
    EXPECT_EQ(many.draws[0].dest, wxRect(3, 4, 256, 256));

    // A picture without extent tiles nothing (and never loops).
    wxBitmap empty;
    CRecordingPainter nothing;
    nothing.tileRect(wxRect(0, 0, 100, 70), empty);
    // Here the bitmap is valid and only the chosen part has no width, which would leave the tiling
    // step at zero.
    const wxRect noWidth(0, 0, 0, 10);
    nothing.tileHorizontally(wxRect(0, 0, 100, 10), bitmap, &noWidth);
    EXPECT_TRUE(nothing.draws.empty());
}

TEST_F(ImagePainterTest, BackEndsDrawStretchedParts) {
    wxImage picture(30, 30);
    picture.SetRGB(wxRect(0, 0, 30, 30), 255, 0, 0);
    picture.SetRGB(wxRect(10, 10, 10, 10), 0, 0, 255);  // the centre
    const wxBitmap bitmap(picture);
    const SMargins margins(10, 10, 10, 10);

    wxBitmap viaDC(100, 50, 24);
    {
        // The DC has the bitmap selected, so the inner block ends it before the bitmap is read.
        wxMemoryDC dc(viaDC);
        CImagePainterDC painter(&dc);
        painter.paint(SRect(0, 0, 100, 50), bitmap, margins);
    }
    wxBitmap viaContext = createAlphaBitmap(100, 50);
    {
        TEffectDC<wxGCDC, wxBitmap&> dc(viaContext);
        dc.setMaskMode(true);
        peru::P<TEffectGraphicsContext> context = TEffectGraphicsContext::create(dc);
        CImagePainterContext painter(context.get());
        painter.paint(SRect(0, 0, 100, 50), bitmap, margins);
        EXPECT_EQ(context->getContext()->GetInterpolationQuality(), wxINTERPOLATION_DEFAULT);
    }
    const wxImage dcImage = viaDC.ConvertToImage();
    EXPECT_EQ(wxColour(dcImage.GetRed(50, 25), dcImage.GetGreen(50, 25), dcImage.GetBlue(50, 25)),
              *wxBLUE);
    EXPECT_EQ(wxColour(dcImage.GetRed(5, 45), dcImage.GetGreen(5, 45), dcImage.GetBlue(5, 45)),
              *wxRED);
    // In mask mode the opaque picture covers the whole frame.
    const wxImage contextImage = viaContext.ConvertToImage();
    // The picture is blue here, with red 0, so a red of 255 comes from the mask and not from the
    // picture's colour.
    EXPECT_EQ(contextImage.GetRed(50, 25), 255);
    EXPECT_EQ(contextImage.GetAlpha(50, 25), 255);
}

}  // namespace
}  // namespace graphics
