// The DIB drawing: its own primitives when the image is not opaque or the
// opacity is partial (lines, frames, fills, ellipses and text through the
// scratch DIB with recovered alpha), GDI with the alpha fixed up otherwise,
// images, construction failures, the bitmap owner, and the double buffers
// with their pool.
#include "peru/gui/win32/dib_draw.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "gdi_creation_failures.h"
#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/gui/format/rgba_pixel_format.h"
#include "peru/gui/win32/dc_draw.h"
#include "peru/gui/win32/double_buffer_pool.h"
#include "peru/gui/win32/i_win32_font.h"
#include "peru/gui/win32/win32_bitmap.h"
#include "support/memory_dib.h"
#include "win32ui_test.h"

namespace peru::gui::win32 {
namespace {

using namespace win32ui;

constexpr uint32_t kWhite = 0xFFFFFF;

uint32_t pixelAt(IRGBAImage& image, int x, int y) {
    // The stride is in bytes, so the row is found on the byte pointer and only then read as 32-bit
    // pixels. The position is not checked against the image's size.
    return reinterpret_cast<const uint32_t*>(image.getFirstRow() + y * image.getStride())[x];
}

/// How many pixels differ from `value`.
int countNot(IRGBAImage& image, uint32_t value) {
    // Compares all 32 bits, alpha included: an untouched opaque image is counted against
    // 0xFF000000, an untouched transparent one against 0.
    int found = 0;
    SImageSize size = image.getSize();
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            found += pixelAt(image, x, y) != value;
    return found;
}

// A line has one pixel per step along its longer axis plus the starting one: (0, 0) to (3, 1)
// gives 3 + 1 = 4, and a line running right to left follows the same rule.
TEST(CDIBDrawTest, LinesPlotOnePointPerStepAndFramesDrawEachEdgeOnce) {
    struct SCase {
        CPoint from, to;
        int pixels;
    } const lines[] = {
        {{0, 0}, {0, 0}, 1},
        {{0, 0}, {3, 1}, 4},
        {{5, 5}, {1, 5}, 5},
        {{2, 0}, {2, 6}, 7},
    };
    for (const SCase& line : lines) {
        P<IImageDraw> draw = createImageDraw(CSize{10, 10});
        draw->setColour(kWhite);
        draw->drawLine(line.from, line.to);
        EXPECT_EQ(line.pixels, countNot(*draw->getImage(), 0)) << line.to.x << "," << line.to.y;
    }
    // At half opacity a pixel drawn twice would show as 191 rather than 127.
    struct SFrame {
        CRect rect;
        int pixels;
    } const frames[] = {
        {{1, 1, 5, 2}, 10}, {{1, 1, 5, 1}, 5}, {{1, 1, 1, 4}, 4}, {{1, 1, 4, 4}, 12}};
    for (const SFrame& frame : frames) {
        P<IImageDraw> draw = createImageDraw(CSize{10, 10});
        draw->setColour(kWhite);
        draw->setOpacity(0.5);
        draw->drawRect(frame.rect);
        // The outline of 4 x 4 has 16 - 4 = 12 pixels; in 5 x 1 the top and bottom edges coincide.
        // The count cannot tell a pixel plotted twice, so the corner (1, 1), where edges meet, is
        // also checked for its value.
        EXPECT_EQ(frame.pixels, countNot(*draw->getImage(), 0)) << frame.rect.width;
        EXPECT_EQ(0x7F7F7Fu, pixelAt(*draw->getImage(), 1, 1));
        EXPECT_EQ(0u, pixelAt(*draw->getImage(), 0, 0));
    }
}

TEST(CDIBDrawTest, HalfOpacityFillsTruncateAndKeepAlpha) {
    // An opaque drawing at half opacity and a transparent one at full.
    P<CDIBDraw> opaque = newObject<CDIBDraw>(CSize{6, 4});
    opaque->setColour(kWhite);
    opaque->setOpacity(0.5);
    opaque->fillRect(CRect{1, 1, 3, 2});
    EXPECT_EQ(0xFF7F7F7Fu, pixelAt(*opaque->getImage(), 1, 1));
    EXPECT_EQ(6, countNot(*opaque->getImage(), 0xFF000000u));

    // Colours are passed as 0x00BBGGRR while the pixels are 0xAARRGGBB, so 0x0000FF comes out in
    // the red byte: 255 * 0.25 = 63.75, truncated to 0x3F. Pixel (0, 0) lay outside the first
    // fill, so it is blended over plain black.
    opaque->setColour(0x0000FF);  // red
    opaque->setOpacity(0.25);
    opaque->fillRect(CRect{-5, -5, 100, 100});
    EXPECT_EQ(0xFF3F0000u, pixelAt(*opaque->getImage(), 0, 0)) << "clipped to the DIB";

    P<IImageDraw> transparent = createImageDraw(CSize{6, 4});
    transparent->setColour(kWhite);
    transparent->translate(CPoint{2, 1});
    // The clip is taken relative to the origin set just before, so it covers (2, 1) to (3, 2) in
    // the image. Swapping the two calls would clip at (0, 0).
    transparent->pushClip(CRect{0, 0, 2, 2});
    transparent->fillRect(CRect{-1, -1, 10, 10});
    EXPECT_EQ(0x00FFFFFFu, pixelAt(*transparent->getImage(), 2, 1)) << "alpha stays 0";
    EXPECT_EQ(4, countNot(*transparent->getImage(), 0)) << "inside the clip only";
}

// GDI fills and lines write 0 to the alpha byte, which the drawing has to set to 0xFF again
// afterwards. 9 pixels of the fill and 8 of the line, end point included, make the 17.
TEST(CDIBDrawTest, GdiDrawingOnAnOpaqueImageMakesItsPixelsOpaque) {
    P<CDIBDraw> draw = newObject<CDIBDraw>(CSize{8, 8});
    draw->setColour(0x00FF00);
    draw->fillRect(CRect{2, 2, 3, 3});
    draw->drawLine(CPoint{0, 7}, CPoint{7, 7});
    EXPECT_EQ(0xFF00FF00u, pixelAt(*draw->getImage(), 3, 3));
    EXPECT_EQ(0xFF00FF00u, pixelAt(*draw->getImage(), 7, 7));
    EXPECT_EQ(17, countNot(*draw->getImage(), 0xFF000000u));
}

TEST(CDIBDrawTest, EllipsesOnATransparentImageAreOpaqueInsideAndClearOutside) {
    P<IImageDraw> draw = createImageDraw(CSize{20, 20});
    draw->setColour(0x0000FF);
    draw->fillEllipse(CRect{0, 0, 20, 20});
    IRGBAImage& image = *draw->getImage();
    EXPECT_EQ(0xFFFF0000u, pixelAt(image, 10, 10));
    EXPECT_EQ(0u, pixelAt(image, 0, 0) >> 24);
    EXPECT_EQ(0u, pixelAt(image, 19, 19) >> 24);

    P<IImageDraw> outline = createImageDraw(CSize{20, 20});
    outline->setColour(0x0000FF);
    // Width 1 touches the middle of the top edge, (10, 0), and must leave the centre at alpha 0,
    // which a filled shape would not.
    outline->drawEllipse(CRect{0, 0, 20, 20}, 1);
    EXPECT_EQ(0u, pixelAt(*outline->getImage(), 10, 10) >> 24) << "the outline only";
    EXPECT_EQ(0xFFu, pixelAt(*outline->getImage(), 10, 0) >> 24);
}

TEST(CDIBDrawTest, TextOnATransparentImageCarriesItsCoverageAsAlpha) {
    // Black, and a colour whose blue of 200 makes the coverage factor
    // 255 / 200: in integers it would collapse to 1.
    for (uint32_t colour : {0x000000u, 0xC80000u}) {
        P<IImageDraw> draw = createImageDraw(CSize{60, 20});
        draw->setColour(colour);
        draw->drawText(CPoint{2, 2}, String(u"Alpha"));

        // The reference: the same text drawn by GDI in the colour on the
        // background the drawing uses, the colour's contrast; the coverage
        // is how far each pixel's blue went from the background's.
        const double colourBlue = double(colour >> 16);
        // The background is picked for the wider distance from the text's blue: 200 is drawn on
        // blue 0, black on blue 255. The choice has to match the drawing's own, as the coverage is
        // worked out from that distance.
        const double background = colourBlue >= 128 ? 0.0 : 255.0;
        lumi_test::SMemoryDib reference(60, 20);
        reference.fillAll(colourBlue >= 128 ? 0xFFFFFF00u : 0xFFFFFFFFu);  // as DIB pixels
        SetBkMode(reference.dc, TRANSPARENT);
        SetTextColor(reference.dc, colour);
        SelectObject(reference.dc, cast<IWin32Font>(draw->getFont().get())->getHandle());
        TextOutW(reference.dc, 2, 2, L"Alpha", 5);

        IRGBAImage& image = *draw->getImage();
        int glyphPixels = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 60; ++x) {
                double blue = reference.at(x, y) & 0xFF;
                // For blue 200 on 0 the factor is 1.275, so a half-covered pixel of blue 100 gives
                // 127.5, truncated to 127. For black on 255 the factor is -1, and blue 55 gives
                // 200.
                double coverage = 255.0 / (colourBlue - background) * (blue - background);
                uint32_t expected = uint32_t(std::clamp(coverage, 0.0, 255.0));
                uint32_t alpha = pixelAt(image, x, y) >> 24;
                // Within the row blend's rounding (its alpha divides by 256).
                ASSERT_NEAR(double(expected), double(alpha), expected == 0 ? 0.0 : 1.0)
                    << std::hex << colour << std::dec << " at " << x << "," << y;
                if (expected == 0) {
                    ASSERT_EQ(0u, pixelAt(image, x, y)) << "transparent black outside the glyphs";
                }
                glyphPixels += expected != 0;
            }
        // Without this the loop would pass on an image and a reference that are both empty.
        EXPECT_GT(glyphPixels, 20) << std::hex << colour;
    }
}

TEST(CDIBDrawTest, ImagesBlendInsideTheClipWithTheOpacity) {
    P<CRGBAImage> source =
        newObject<CRGBAImage>(SImageSize{4, 4}, CRGBAPixelFormat(32, 8, 16, 8, 8, 8, 0, 8, 24));
    source->fill(0xFFFFFF, 1.0);
    P<CDIBDraw> draw = newObject<CDIBDraw>(CSize{8, 8});
    draw->pushClip(CRect{0, 0, 3, 8});
    draw->setOpacity(0.5);
    draw->drawImage(CPoint{1, 1}, source.get(), nullptr);
    EXPECT_EQ(0xFF7F7F7Fu, pixelAt(*draw->getImage(), 1, 1));
    EXPECT_EQ(0xFF7F7F7Fu, pixelAt(*draw->getImage(), 2, 4));
    // The image would span columns 1 to 4, but the clip ends before column 3, which leaves columns
    // 1 and 2 in rows 1 to 4.
    EXPECT_EQ(8, countNot(*draw->getImage(), 0xFF000000u)) << "two columns of four";

    draw->popClip();
    draw->setOpacity(1.0);
    draw->drawImageScaled(CRect{4, 4, 8, 8}, source.get(), nullptr);
    EXPECT_EQ(0xFFFFFFFFu, pixelAt(*draw->getImage(), 7, 7));
    // The scaled image is 8 x 8 at (4, 4), and the DIB's edge keeps 4 x 4 of it. Those columns do
    // not meet the earlier 8 pixels, so the counts add up.
    EXPECT_EQ(16 + 8, countNot(*draw->getImage(), 0xFF000000u));
}

TEST(CDIBDrawTest, RefusedMemoryDCsAndDibsRaiseAndLeaveNoGdiObject) {
    int objects = test::getGdiObjectCount();
    expectRefusedCreationsRaise([&] { newObject<CDIBDraw>(CSize{4, 4}); });
    EXPECT_EQ(objects, test::getGdiObjectCount());
    {
        P<IImageDraw> draw = createImageDraw(CSize{4, 4});
        draw->setOpacity(0.5);
        draw->fillEllipse(CRect{0, 0, 4, 4});  // and its scratch
    }
    EXPECT_EQ(objects, test::getGdiObjectCount()) << "every DC and DIB freed";
}

TEST(CDIBDrawTest, TheImageKeepsTheBitmapAliveAndTheBitmapImplementsNoImage) {
    int objects = test::getGdiObjectCount();
    P<IRGBAImage> image;
    P<CWin32Bitmap> bitmap;
    {
        // The image and the bitmap outlive the drawing they come from. Each has to keep the DIB,
        // since its pixels are read after the block, and the last of them to go frees it.
        P<CDIBDraw> draw = newObject<CDIBDraw>(CSize{3, 3});
        image = draw->getImage();
        bitmap = draw->getBitmap();
    }
    EXPECT_EQ(objects + 1, test::getGdiObjectCount()) << "the DC is gone, the DIB stays";
    EXPECT_EQ(0xFF000000u, pixelAt(*image, 2, 2));
    EXPECT_NE(nullptr, bitmap->getHandle());
    try {
        bitmap->getSize();
        ADD_FAILURE() << "no error";
    } catch (const CException& error) {
        EXPECT_TRUE(error.getText()->equals(String(u"Not implemented").get()));
    }
    EXPECT_THROW(bitmap->createScan(nullptr, nullptr, nullptr), CException);
    image = nullptr;
    bitmap = nullptr;
    EXPECT_EQ(objects, test::getGdiObjectCount());
}

TEST(CDIBDrawTest, ABitmapMadeFromAnImageHoldsItsPixels) {
    P<CRGBAImage> source =
        newObject<CRGBAImage>(SImageSize{2, 1}, CRGBAPixelFormat(32, 8, 16, 8, 8, 8, 0, 8, 24));
    reinterpret_cast<uint32_t*>(source->getFirstRow())[0] = 0xFF123456u;
    reinterpret_cast<uint32_t*>(source->getFirstRow())[1] = 0x00ABCDEFu;
    source->setOpaque(false);
    P<CWin32Bitmap> bitmap = createWin32Bitmap(source.get());
    lumi_test::SMemoryDib copy(2, 1);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, bitmap->getHandle());
    BitBlt(copy.dc, 0, 0, 2, 1, dc, 0, 0, SRCCOPY);
    // The bitmap goes back out of the DC before DeleteDC: GDI does not delete a bitmap that is
    // still selected, so its owner could not free it later.
    SelectObject(dc, previous);
    DeleteDC(dc);
    EXPECT_EQ(0xFF123456u, copy.at(0, 0));
    // Blended over the cleared DIB, not over opaque black (the row blend
    // gives alpha 1 for transparent over transparent).
    EXPECT_GE(1u, copy.at(1, 0) >> 24) << "a transparent pixel stays transparent";
}

TEST(CDIBDrawTest, TranslucentDrawingOnAPaintDCGoesThroughTheDibDrawing) {
    lumi_test::SMemoryDib screen(8, 8, false);
    screen.fillAll(0);
    {
        // Nothing calls flush here: the drawing's destruction at the end of the block has to write
        // the buffer back to the screen DIB, which is why the checks come after it.
        P<CDCDraw> draw = newObject<CDCDraw>(screen.dc, true, &createImageDraw);
        draw->setColour(kWhite);
        draw->setOpacity(0.5);
        draw->fillRect(CRect{0, 0, 4, 4});
    }
    EXPECT_EQ(0x7F7F7Fu, screen.at(1, 1) & 0xFFFFFF);
    EXPECT_EQ(0u, screen.at(5, 5) & 0xFFFFFF);
}

/// A target drawing for the double buffers: a DIB drawing of its own.
struct CDoubleBufferTest : ::testing::Test {
    P<CDIBDraw> target = newObject<CDIBDraw>(CSize{40, 30});
    CDoubleBufferPool pool;
};

TEST_F(CDoubleBufferTest, ABufferDrawsInTheTargetsCoordinatesAndCommitsAtItsClip) {
    target->pushClip(CRect{10, 5, 8, 6});
    target->setColour(0x0000FF);
    P<CDoubleBuffer> buffer = pool.getDoubleBuffer(nullptr, target.get());
    EXPECT_EQ(CSize({8, 6}), buffer->getBufferSize());
    EXPECT_EQ(0x0000FFu, buffer->getColour());
    // The buffer is 8 x 6 yet takes the target's coordinates, so (11, 6) below is its own pixel
    // (1, 1). The fill reaches far beyond it and must be held to 8 * 6 = 48 pixels, the count
    // checked after the commit.
    buffer->fillRect(CRect{0, 0, 40, 30});  // in the target's coordinates
    buffer->setColour(kWhite);
    buffer->drawPixel(CPoint{11, 6});
    buffer->commitTo(target.get());
    EXPECT_EQ(0xFFFF0000u, pixelAt(*target->getImage(), 10, 5));
    EXPECT_EQ(0xFFFFFFFFu, pixelAt(*target->getImage(), 11, 6));
    EXPECT_EQ(48, countNot(*target->getImage(), 0xFF000000u));
    // The test keeps its own reference after the release, so that the next request can be compared
    // with this very object. 4 x 4 fits in 8 x 6, so the pool must hand it out again rather than
    // make another.
    pool.releaseDoubleBuffer(buffer);

    // Taken again: cleared, with the state it was made with.
    target->popClip();
    target->pushClip(CRect{0, 0, 4, 4});
    target->setColour(0x00FF00);
    P<CDoubleBuffer> again = pool.getDoubleBuffer(nullptr, target.get());
    EXPECT_EQ(buffer.get(), again.get());
    EXPECT_EQ(0, countNot(*again->getImage(), 0xFF000000u));
    EXPECT_EQ((CRect{0, 0, 4, 4}), again->getClip());
    EXPECT_EQ(0x00FF00u, again->getColour());
    EXPECT_TRUE(again->getImage()->isOpaque());
}

TEST_F(CDoubleBufferTest, APaintDCTargetGetsTheBufferAtItsTranslatedClip) {
    lumi_test::SMemoryDib screen(20, 20, false);
    screen.fillAll(0);
    P<CDCDraw> paint = newObject<CDCDraw>(screen.dc, true, &createImageDraw);
    paint->translate(CPoint{5, 5});
    // The clip is relative to the moved origin, so the buffer must land on x 5 to 8 and y 5 to 7
    // of the screen: 4 * 3 = 12 pixels, although the fill asks for far more.
    paint->pushClip(CRect{0, 0, 4, 3});
    P<CDoubleBuffer> buffer = pool.getDoubleBuffer(nullptr, paint.get());
    buffer->setColour(kWhite);
    buffer->fillRect(CRect{-10, -10, 100, 100});
    buffer->commitTo(paint.get());
    pool.releaseDoubleBuffer(buffer);
    EXPECT_EQ(0xFFFFFFu, screen.at(5, 5) & 0xFFFFFF);
    EXPECT_EQ(0xFFFFFFu, screen.at(8, 7) & 0xFFFFFF);
    EXPECT_EQ(12, screen.countNot(0));
}

TEST_F(CDoubleBufferTest, ThePoolKeepsThreeIdleBuffersAndServesEmptyClipsFromAny) {
    std::vector<P<CDoubleBuffer>> lent;
    for (int32_t side : {10, 20, 30, 5}) {
        target->pushClip(CRect{0, 0, side, side});
        // The four are held at once, so the pool cannot reuse one for the next. They are released
        // in the order 10, 20, 30, 5, which leaves 20, 30 and 5 idle.
        lent.push_back(pool.getDoubleBuffer(nullptr, target.get()));
        target->popClip();
    }
    for (const P<CDoubleBuffer>& buffer : lent)
        pool.releaseDoubleBuffer(buffer);
    EXPECT_EQ(3u, pool.getIdleCount()) << "the 10x10 one, oldest, went";

    // The comma expression resets the GDI counts first and then starts dibs at 0, so that the DIBs
    // made for the four buffers do not count.
    int dibs = (test::resetGdiCallCounts(), 0);
    target->pushClip(CRect{0, 0, 12, 12});
    EXPECT_EQ(lent[1].get(), pool.getDoubleBuffer(nullptr, target.get()).get())
        << "the oldest that fits";
    target->popClip();
    target->pushClip(CRect{50, 50, 1, 1});  // outside: an empty clip
    // The 20 x 20 buffer was not released again, so the 30 x 30 one is now the oldest idle one. An
    // empty clip fits any buffer and must not cause a DIB to be created.
    P<CDoubleBuffer> any = pool.getDoubleBuffer(nullptr, target.get());
    EXPECT_EQ(lent[2].get(), any.get());
    EXPECT_EQ((CRect{0, 0, 0, 0}), any->getBoundRegion()) << "bound to the requested size, 0 x 0";
    dibs += test::getGdiCallCount("CreateDIBSection");
    EXPECT_EQ(0, dibs);
}

}  // namespace
}  // namespace peru::gui::win32
