// The GDI drawing on a memory DC: opacity and alpha, the clip stack and
// saved states, lines and text placement, images (opaque fast path, memory
// DCs, clipping, scaling), and CDCDraw's buffer for translucent drawing.
#include "peru/gui/win32/dc_draw.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "peru/gui/format/rgba_image.h"
#include "peru/gui/format/rgba_pixel_format.h"
#include "peru/gui/opacity_factor_table.h"
#include "peru/gui/win32/font.h"
#include "peru/object_error.h"
#include "peru/win32/icon.h"
#include "peru/win32/icon_handle_table.h"
#include "gdi_creation_failures.h"
#include "support/memory_dib.h"
#include "win32ui_test.h"

namespace peru::gui::win32 {
namespace {

using namespace win32ui;

const CRGBAPixelFormat& dibFormat() {
    // After the 32 bits per pixel come a width and a shift for red, green, blue and alpha: 8 bits
    // each at 16, 8, 0 and 24. That is 0xAARRGGBB in a uint32_t, the layout makeImage writes.
    static const CRGBAPixelFormat format(32, 8, 16, 8, 8, 8, 0, 8, 24);
    return format;
}

using SDib = lumi_test::SMemoryDib;

/// A stand-in for the window system's DIB drawing: a memory DC over its
/// own DIB whose translucent variants draw with GDI at full colour and count
/// their calls.
class CFakeMemoryDraw : public CDCDrawBase, public virtual IImageDraw {
public:
    // m_dib is declared ahead of m_image, so its DC and pixels exist when the body attaches to the
    // one and points the image at the other. Keep that order.
    explicit CFakeMemoryDraw(const CSize& size) : m_dib(size.width, size.height, true) {
        attach(m_dib.dc, nullptr, false);
        m_image = newObject<CRGBAImage>(reinterpret_cast<uint8_t*>(m_dib.pixels),
                                        SImageSize{size.width, size.height}, dibFormat(),
                                        size.width * 4, false);
    }
    P<IRGBAImage> getImage() override { return m_image; }
    int blendedCalls = 0;

protected:
    void drawPixelBlended(const CPoint& p) override { ++blendedCalls, gdi([&] { drawPixel(p); }); }
    void drawLineBlended(const CPoint& a, const CPoint& b) override {
        ++blendedCalls, gdi([&] { drawLine(a, b); });
    }
    void drawRectBlended(const CRect& r) override { ++blendedCalls, gdi([&] { drawRect(r); }); }
    void fillRectBlended(const CRect& r) override { ++blendedCalls, gdi([&] { fillRect(r); }); }
    void drawEllipseBlended(const CRect& r, int32_t w) override {
        ++blendedCalls, gdi([&] { drawEllipse(r, w); });
    }
    void fillEllipseBlended(const CRect& r) override {
        ++blendedCalls, gdi([&] { fillEllipse(r); });
    }
    void drawTextBlended(const CPoint& p, const String& t) override {
        ++blendedCalls, gdi([&] { drawText(p, t); });
    }
    // The forced answer lets the blended hooks reuse the public methods. The opacity is still
    // partial at that point, so the base's own answer could send drawPixel back to
    // drawPixelBlended, which would call drawPixel again without end.
    bool canDrawDirect(const CRect& area) override {
        return m_forceDirect || CDCDrawBase::canDrawDirect(area);
    }

private:
    template <class TDraw>
    void gdi(TDraw&& draw) {
        m_forceDirect = true;
        draw();
        m_forceDirect = false;
    }
    SDib m_dib;
    P<CRGBAImage> m_image;
    bool m_forceDirect = false;
};

P<IImageDraw> makeFakeMemoryDraw(const CSize& size) { return newObject<CFakeMemoryDraw>(size); }

/// An image of w x h whose pixel (x, y) is 0xAARRGGBB with distinct colours.
P<CRGBAImage> makeImage(int w, int h, uint32_t alpha, bool opaque) {
    // The coordinates can be read back from a pixel: with alpha 255, (5, 7) holds 0xFF283840, red
    // 5 * 8 and green 7 * 8. Width and height must stay at 32 or less, since x = 32 gives 256,
    // which spills from the red byte into alpha. The index y * w + x takes the rows to be packed.
    P<CRGBAImage> image = newObject<CRGBAImage>(SImageSize{w, h}, dibFormat());
    auto* pixels = reinterpret_cast<uint32_t*>(image->getFirstRow());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels[y * w + x] = (alpha << 24) | uint32_t(x * 8) << 16 | uint32_t(y * 8) << 8 | 0x40;
    image->setOpaque(opaque);
    return image;
}

struct CDCDrawTest : ::testing::Test {
    SDib dib{40, 30, false};
    P<CDCDraw> draw = newObject<CDCDraw>(dib.dc, true, &makeFakeMemoryDraw);

    // Runs after the members are built, so the calls made while creating the DIB and the drawing
    // are not in the counts the tests check.
    void SetUp() override { test::resetGdiCallCounts(); }
};

// The alpha is the clamped opacity times 255 with the fraction dropped: 0.5 gives 127.5, so 127,
// and 1.0 with the factor 0.5 applied twice gives 0.25 * 255 = 63.75, so 63. NaN has to end as 0,
// because the range checks on getOpacity would fail on it.
TEST_F(CDCDrawTest, OpacitiesAreClampedAndGiveTruncatedAlphas) {
    struct SCase {
        double opacity;
        double factor;  // multiplied twice
        int32_t alpha;
    } cases[] = {
        {0.5, 1.0, 127}, {1.5, 1.0, 255}, {1.0, 0.5, 63},
        {-2.0, 1.0, 0},  {std::numeric_limits<double>::quiet_NaN(), 1.0, 0},
        {1.0, 3.0, 255},
    };
    for (const SCase& entry : cases) {
        SCOPED_TRACE(entry.opacity);
        P<IDrawState> start = draw->saveState();
        draw->setOpacity(entry.opacity);
        draw->multiplyOpacity(entry.factor);
        draw->multiplyOpacity(entry.factor);
        EXPECT_EQ(entry.alpha, draw->getAlpha());
        EXPECT_GE(draw->getOpacity(), 0.0);
        EXPECT_LE(draw->getOpacity(), 1.0);
        draw->restoreState(start.get());
        EXPECT_EQ(1.0, draw->getOpacityFactor());
    }
}

TEST_F(CDCDrawTest, RestoreStateBringsBackFactorOriginColourAndClips) {
    P<IDrawState> saved = draw->saveState();
    draw->multiplyOpacity(0);
    draw->setColour(0x123456);
    draw->translate(CPoint{5, 6});
    draw->pushClip(CRect{0, 0, 3, 3});
    EXPECT_EQ((CRect{0, 0, 3, 3}), draw->getClip());
    draw->fillRect(CRect{0, 0, 40, 30});
    EXPECT_EQ(0, dib.countNot(0)) << "opacity 0 draws nothing";
    draw->restoreState(saved.get());
    EXPECT_EQ(1.0, draw->getOpacityFactor());
    EXPECT_EQ(255, draw->getAlpha());
    EXPECT_EQ((CRect{0, 0, 40, 30}), draw->getClip());
    draw->setColour(0xFFFFFF);
    // The same rectangle as the one that drew nothing. A clip left behind would cut it to 3 x 3
    // pixels, and an origin left at (5, 6) to 35 x 24, so the full 1200 pixels prove both were
    // restored.
    draw->fillRect(CRect{0, 0, 40, 30});
    EXPECT_EQ(40 * 30, dib.countNot(0)) << "origin and clip are back too";

    // It satisfies the interface but is not the state class saveState makes, so restoreState must
    // refuse it with a cast error. The foreign font below checks the same rule for setFont.
    struct CForeign : CObject, virtual IDrawState {};
    P<CForeign> foreign = newObject<CForeign>();
    EXPECT_THROW(draw->restoreState(foreign.get()), CCastError);
    struct CForeignFont : CObject, virtual IFont {};
    P<CForeignFont> font = newObject<CForeignFont>();
    EXPECT_THROW(draw->setFont(font.get()), CCastError);
}

TEST_F(CDCDrawTest, ClipStackKeepsItsFirstEntryAndFollowsTheOrigin) {
    draw->popClip();
    EXPECT_EQ((CRect{0, 0, 40, 30}), draw->getClip()) << "a single entry stays";
    draw->translate(CPoint{10, 10});
    draw->pushClip(CRect{-5, -5, 10, 10});
    EXPECT_EQ((CRect{-5, -5, 10, 10}), draw->getClip());
    // setClip replaces the top entry and intersects with the one under it, not with the entry it
    // replaces. In DIB coordinates the request is 100 x 100 at (10, 10), which the 40 x 30 entry
    // cuts to 30 x 20; narrowing the old top would have left 5 x 5.
    draw->setClip(CRect{0, 0, 100, 100});
    EXPECT_EQ((CRect{0, 0, 30, 20}), draw->getClip()) << "narrowed from the entry below";
    draw->setColour(0xFFFFFF);
    draw->fillRect(CRect{-10, -10, 100, 100});
    EXPECT_EQ(30 * 20, dib.countNot(0));
    EXPECT_EQ(0u, dib.at(9, 10));
    EXPECT_NE(0u, dib.at(10, 10));
    draw->popClip();
    EXPECT_EQ((CRect{-10, -10, 40, 30}), draw->getClip());
}

TEST_F(CDCDrawTest, LinesIncludeTheirEndPoint) {
    draw->setColour(0xFFFFFF);
    // GDI's LineTo leaves out the end point, so the drawing has to add it: x = 0 to 3 makes four
    // pixels.
    draw->drawLine(CPoint{0, 0}, CPoint{3, 0});
    EXPECT_EQ(4, dib.countNot(0));
    EXPECT_NE(0u, dib.at(3, 0));
    EXPECT_EQ(0u, dib.at(4, 0));
}

TEST_F(CDCDrawTest, TextInARectIsPlacedByItsAlignment) {
    CSize extent = draw->getTextExtent(String(u"Hello"));
    ASSERT_GT(extent.width, 0);
    EXPECT_EQ(extent.width, draw->getTextWidth(String(u"Hello")));
    draw->setColour(0xFFFFFF);
    // The rectangle is 5 wider and 4 taller than the text. Half of the spare room is 2.5 and 2,
    // truncated to 2 and 2, so the text has to start at (5, 4), where drawText puts the reference.
    // Whole DIBs are compared, so a shift by one pixel shows.
    CRect rect{3, 2, extent.width + 5, extent.height + 4};
    draw->drawTextInRect(rect, String(u"Hello"), 0.5, 0.5, true);
    std::vector<uint32_t> centred = dib.copy();
    std::fill_n(dib.pixels, 40 * 30, 0u);
    draw->drawText(CPoint{3 + 2, 2 + 2}, String(u"Hello"));
    EXPECT_EQ(dib.copy(), centred) << "5 spare pixels: it starts 2 in";
    EXPECT_EQ((CRect{0, 0, 40, 30}), draw->getClip()) << "the rectangle's clip is gone";
}

TEST_F(CDCDrawTest, OpaqueImagesAtFullOpacityNeedNoMemoryDC) {
    P<CRGBAImage> image = makeImage(8, 6, 255, true);
    draw->drawImage(CPoint{2, 3}, image.get(), nullptr);
    EXPECT_EQ(0, test::getGdiCallCount("CreateCompatibleDC"));
    EXPECT_EQ(6, test::getGdiCallCount("SetDIBitsToDevice")) << "row by row";
    EXPECT_EQ(image->getFirstRow()[0], reinterpret_cast<uint8_t*>(dib.pixels)[(3 * 40 + 2) * 4]);

    // The tiny addend guards against 254 / 255 * 255 landing just under 254 in floating point,
    // which truncation would turn into 253. At 254 even an opaque image has to be blended.
    draw->setOpacity(254.0 / 255.0 + 1e-9);
    ASSERT_EQ(254, draw->getAlpha());
    int objects = test::getGdiObjectCount();
    draw->drawImage(CPoint{2, 3}, image.get(), nullptr);
    EXPECT_EQ(1, test::getGdiCallCount("CreateCompatibleDC"));
    EXPECT_EQ(1, test::getGdiCallCount("AlphaBlend"));
    EXPECT_EQ(objects, test::getGdiObjectCount()) << "the memory DC and its DIB are freed";
}

TEST_F(CDCDrawTest, TranslucentImagesBlendPremultiplied) {
    std::fill_n(dib.pixels, 40 * 30, 0x00FFFFFFu);
    P<CRGBAImage> image = makeImage(4, 4, 128, false);
    draw->drawImage(CPoint{0, 0}, image.get(), nullptr);
    // 0x40 blue at alpha 128 over white: 0x40 * F[128] >> 16 + 255 * 127 / 255.
    uint32_t blue = dib.at(1, 1) & 0xFF;
    // 64 * 128 / 255 is 32, and white lets 127 through, which makes 159. A source handed to
    // AlphaBlend without premultiplying would add its full 64 and give 191, far outside the
    // tolerance of 1.
    EXPECT_NEAR(0x40 * 128 / 255 + 127, int(blue), 1);
    EXPECT_EQ(0x00FFFFFFu, dib.at(4, 4)) << "nothing beside the image";
}

TEST_F(CDCDrawTest, ImagesArePremultipliedWithTheOpacityFactorTable) {
    // The fixture's DIB is 40 pixels wide; this one has a column for each alpha from 0 to 255, so
    // that every table entry is used. The comparison is exact, so rounding that departs from the
    // table's product shifted right by 16 is caught.
    SDib wide(256, 1, true);
    P<CDCDraw> wideDraw = newObject<CDCDraw>(wide.dc, false, &makeFakeMemoryDraw);
    P<CRGBAImage> image = newObject<CRGBAImage>(SImageSize{256, 1}, dibFormat());
    auto* pixels = reinterpret_cast<uint32_t*>(image->getFirstRow());
    for (uint32_t alpha = 0; alpha < 256; ++alpha)
        pixels[alpha] = alpha << 24 | 0x00FFC080u;
    image->setOpaque(false);
    wideDraw->drawImage(CPoint{0, 0}, image.get(), nullptr);
    const COpacityFactorTable& factors = COpacityFactorTable::get();
    for (int alpha = 0; alpha < 256; ++alpha) {
        // Over transparent black AlphaBlend adds nothing to the premultiplied source.
        uint32_t expected = uint32_t(alpha) << 24 | ((0xFF * factors[alpha]) >> 16) << 16 |
                            ((0xC0 * factors[alpha]) >> 16) << 8 | ((0x80 * factors[alpha]) >> 16);
        ASSERT_EQ(expected, wide.at(alpha, 0)) << "alpha " << alpha;
    }
}

TEST_F(CDCDrawTest, ScaledImageOfTheSourceSizeIsTheImage) {
    P<CRGBAImage> image = makeImage(10, 8, 200, false);
    CRect source{2, 1, 6, 5};
    draw->drawImage(CPoint{4, 4}, image.get(), &source);
    std::vector<uint32_t> plain = dib.copy();
    std::fill_n(dib.pixels, 40 * 30, 0u);
    draw->drawImageScaled(CRect{4, 4, 6, 5}, image.get(), &source);
    EXPECT_EQ(plain, dib.copy());

    std::fill_n(dib.pixels, 40 * 30, 0u);
    P<CRGBAImage> opaque = makeImage(4, 4, 255, true);
    // A null source takes the whole 4 x 4 image, doubled here to 8 x 8. Its blue of 0x40 is never
    // zero, so countNot sees all 64 pixels.
    draw->drawImageScaled(CRect{0, 0, 8, 8}, opaque.get(), nullptr);
    EXPECT_EQ(64, dib.countNot(0));
    EXPECT_EQ(opaque->getFirstRow()[0], reinterpret_cast<uint8_t*>(dib.pixels)[0]);
}

TEST_F(CDCDrawTest, ClippedImageLandsAtTheVisibleCorner) {
    P<CRGBAImage> image = makeImage(20, 20, 255, true);
    const auto* source = reinterpret_cast<const uint32_t*>(image->getFirstRow());
    for (bool translucent : {false, true}) {
        SCOPED_TRACE(translucent);
        std::fill_n(dib.pixels, 40 * 30, 0u);
        // 0.999 * 255 is 254.7, truncated to an alpha of 254: almost opaque, yet enough to leave
        // the row copy for the memory DC. Blending then shifts a channel by at most 1, while an
        // offset wrong by one pixel changes it by 8.
        draw->setOpacity(translucent ? 0.999 : 1.0);
        draw->pushClip(CRect{5, 7, 10, 10});
        draw->drawImage(CPoint{0, 0}, image.get(), nullptr);
        draw->popClip();
        EXPECT_EQ(100, dib.countNot(0));
        EXPECT_NEAR(int(source[7 * 20 + 5] >> 16 & 0xFF), int(dib.at(5, 7) >> 16 & 0xFF), 1)
            << "pixel (5, 7) of the image at (5, 7)";
        EXPECT_NEAR(int(source[16 * 20 + 14] >> 8 & 0xFF), int(dib.at(14, 16) >> 8 & 0xFF), 1);
    }
}

TEST_F(CDCDrawTest, TranslucentDrawingGoesThroughTheBufferUntilFlush) {
    std::fill_n(dib.pixels, 40 * 30, 0x00102030u);
    draw->setColour(0xFFFFFF);
    draw->setOpacity(0.5);
    // The fake memory drawing paints translucent lines at full colour, which is why the end point
    // is expected to be pure white below although the opacity is 0.5.
    draw->drawLine(CPoint{0, 0}, CPoint{9, 0});
    EXPECT_TRUE(draw->isBufferActive());
    draw->setOpacity(1.0);
    // An opaque fill could go straight to the DC, but the buffer still holds the earlier line.
    // Drawing into the buffer too keeps the order, as the later copy back would otherwise cover
    // the fill.
    draw->fillRect(CRect{5, 5, 4, 4});
    EXPECT_EQ(0x00102030u, dib.at(6, 6)) << "drawn into the buffer, not yet on the DC";
    draw->flush();
    EXPECT_FALSE(draw->isBufferActive());
    EXPECT_EQ(0x00FFFFFFu, dib.at(6, 6) & 0xFFFFFF);
    EXPECT_EQ(0x00FFFFFFu, dib.at(9, 0) & 0xFFFFFF) << "the line's end point";
    EXPECT_EQ(0x00102030u, dib.at(20, 20) & 0xFFFFFF) << "the copied screen around them";
    EXPECT_EQ(2, test::getGdiCallCount("BitBlt")) << "one copy in, one copy back";
}

TEST_F(CDCDrawTest, IconsBlendTheirStraightAlphaAndForeignIconsRaise) {
    auto pixels = std::make_shared<peru::win32::SIconPixels>();
    pixels->width = 2;
    pixels->height = 1;
    // Opaque red, then a fully transparent pixel.
    pixels->bgra = {0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    // The second pixel is white with alpha 0. AlphaBlend adds premultiplied colour as it is, so
    // without the multiplication this pixel would come out white instead of leaving the DIB
    // untouched.
    P<peru::win32::CIcon> icon = newObject<peru::win32::CIcon>(
        peru::win32::getIconHandleTable()->createIcon(pixels), true);
    draw->drawIcon(CPoint{3, 4}, icon.get());
    EXPECT_EQ(0x00FF0000u, dib.at(3, 4) & 0xFFFFFF);
    EXPECT_EQ(0u, dib.at(4, 4)) << "transparent: untouched";
    EXPECT_EQ(1, dib.countNot(0));

    struct CForeignIcon : CObject, virtual IIcon {
        void getSize(int32_t& w, int32_t& h) const override { w = h = 1; }
    };
    P<CForeignIcon> foreign = newObject<CForeignIcon>();
    EXPECT_THROW(draw->drawIcon(CPoint{0, 0}, foreign.get()), CCastError);
}

TEST_F(CDCDrawTest, RefusedMemoryDCsAndDibsRaiseAndLeaveTheDrawingAsItWas) {
    P<CRGBAImage> image = makeImage(4, 4, 128, false);
    int objects = test::getGdiObjectCount();
    // Each refused creation has to free what was already made, hence the unchanged object count,
    // and has to raise before the first pixel is written.
    expectRefusedCreationsRaise([&] { draw->drawImage(CPoint{0, 0}, image.get(), nullptr); });
    EXPECT_EQ(objects, test::getGdiObjectCount());
    EXPECT_EQ(0, dib.countNot(0));
    draw->drawImage(CPoint{0, 0}, image.get(), nullptr);
    EXPECT_EQ(16, dib.countNot(0)) << "and it draws again";
}

TEST(CDCDrawErrorsTest, TranslucentDrawingWithoutAMemoryDrawingRaises) {
    SDib dib(4, 4, false);
    // The null factory leaves CDCDraw no way to make a buffer, so partial opacity must raise
    // rather than draw opaquely. The fill at opacity 1.0 afterwards shows that the error did not
    // leave the drawing unusable.
    P<CDCDraw> draw = newObject<CDCDraw>(dib.dc, true, nullptr);
    draw->setOpacity(0.5);
    EXPECT_THROW(draw->fillRect(CRect{0, 0, 2, 2}), CError);
    draw->setOpacity(1.0);
    draw->fillRect(CRect{0, 0, 2, 2});  // opaque drawing needs none
}

}  // namespace
}  // namespace peru::gui::win32
