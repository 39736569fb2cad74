/*
 * Draws into a 32-bit DIB section whose pixels are reachable both through a GDI memory DC and as
 * an image. Opaque work goes to GDI when `canDrawDirect` allows, and `areaDrawn` then repairs the
 * alpha bytes. Otherwise pixels, lines, frames and fills are blended in place, while ellipses and
 * text are first drawn opaque on a scratch drawing, turned into an alpha shape and laid on with
 * `drawImage`. Blending is cut to the clip and the bitmap's bounds before memory is touched.
 */
#include "peru/gui/win32/dib_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "peru/gui/scaling_image_scan.h"
#include "peru/gui/scan_row_blenders.h"
#include "peru/gui/win32/dib_format.h"
#include "peru/gui/win32/gdi_object_error.h"

namespace peru::gui::win32 {

using namespace win32ui;

namespace {

CRect shiftedBy(const CRect& rect, const CPoint& delta) {
    return CRect{rect.x + delta.x, rect.y + delta.y, rect.width, rect.height};
}

bool hasNoArea(const CRect& rect) { return rect.width <= 0 || rect.height <= 0; }

/// A COLORREF (red in the low byte) as a DIB pixel's colour bytes.
uint32_t dibColourOf(uint32_t colour) {
    // 0x00332211 (red 0x11, green 0x22, blue 0x33) becomes 0x00112233; the top byte stays 0, so a
    // caller can or an alpha into it.
    return (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
}

/// One channel of `colour` laid over `old` with opacity `a`, truncated.
inline uint8_t blendChannel(uint32_t colour, uint32_t old, double a) {
    return uint8_t(colour * a + old * (1.0 - a));
}

/// What each old value of blue, green and red becomes under one colour and
/// opacity: a fill looks its bytes up instead of blending each pixel.
struct SChannelBlend {
    uint8_t blue[256];
    uint8_t green[256];
    uint8_t red[256];

    SChannelBlend(uint32_t colour, double a) {
        for (uint32_t old = 0; old < 256; ++old) {
            red[old] = blendChannel(colour & 0xFF, old, a);
            green[old] = blendChannel(colour >> 8 & 0xFF, old, a);
            blue[old] = blendChannel(colour >> 16 & 0xFF, old, a);
        }
    }
};

/// The contrast of a COLORREF: each channel below 128 becomes 255, else 0.
uint32_t contrastOf(uint32_t colour) {
    // 0x00C04020 gives 0x0000FFFF: red 0x20 and green 0x40 turn to 255, blue 0xC0 to 0. Each
    // channel ends at least 128 away from the colour's own, which keeps the divisor in
    // `drawThroughScratch` from being 0.
    uint32_t contrast = 0;
    for (int shift = 0; shift < 24; shift += 8)
        if ((colour >> shift & 0xFF) < 128)
            contrast |= 0xFFu << shift;
    return contrast;
}

}  // namespace

CDIBDraw::CDIBDraw(const CSize& size) : m_width(size.width), m_height(size.height) {
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc)
        raiseGdiObjectError(u"Memory Device Context");
    HBITMAP dib = nullptr;
    bool selected = false;
    try {
        BITMAPINFO info = dibHeader(size.width, size.height);
        void* bits = nullptr;
        dib = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (!dib)
            raiseGdiObjectError(u"DIBSection");
        m_previousBitmap = SelectObject(dc, dib);
        selected = true;
        m_bitmap = newObject<CWin32Bitmap>(dib);
        m_image =
            newObject<CRGBAImage>(static_cast<uint8_t*>(bits), SImageSize{size.width, size.height},
                                  *dibPixelFormat(), size.width * 4, false);
        m_image->fill(0, 1.0);
        // The image's pixels are the bitmap's: it keeps the bitmap alive.
        m_image->setUserReference(static_cast<IWin32Bitmap*>(m_bitmap.get()));
        attach(dc, nullptr, true);
    } catch (...) {
        // The bitmap leaves the DC first, because GDI does not delete a bitmap that is still
        // selected. The raw `DeleteObject` is for the case where no `CWin32Bitmap` had taken the
        // handle yet.
        if (selected)
            SelectObject(dc, m_previousBitmap);
        m_image = nullptr;
        if (m_bitmap)
            m_bitmap = nullptr;
        else if (dib)
            DeleteObject(dib);
        DeleteDC(dc);
        throw;
    }
}

CDIBDraw::~CDIBDraw() {
    // The DC is still there, as the base destructor runs after this body; the bitmap must be out
    // of it before the last reference to the bitmap goes.
    SelectObject(getHDC(), m_previousBitmap);
    m_scratchState = nullptr;
    m_scratch = nullptr;
    m_image = nullptr;
    m_bitmap = nullptr;
}

CRect CDIBDraw::visibleDeviceRect(const CRect& logical) const {
    // With origin (10, 5) and clip (0, 0, 25, 100), logical (0, 0, 20, 20) becomes device (10, 5,
    // 15, 20) on a large enough bitmap. The outer intersection keeps the pixel loops inside the
    // buffer even where the clip is wider than the bitmap.
    return intersectRects(intersectRects(shiftedBy(logical, getOrigin()), getClipInForce()),
                          CRect{0, 0, m_width, m_height});
}

// GDI does not maintain the alpha byte, so an image with transparency takes the blended route even
// at full opacity. Opacity 0.999 is not direct either: 254.7 truncates to alpha 254.
bool CDIBDraw::canDrawDirect(const CRect&) { return m_image->isOpaque() && getAlpha() == 255; }

void CDIBDraw::areaDrawn(const CRect& area) {
    // GDI leaves the alpha byte 0.
    CRect device = visibleDeviceRect(area);
    if (hasNoArea(device))
        return;
    for (int32_t y = device.y; y < device.y + device.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(m_image->getFirstRow() + y * m_image->getStride());
        for (int32_t x = device.x; x < device.x + device.width; ++x)
            row[x] |= 0xFF000000u;
    }
}

void CDIBDraw::drawPixelBlended(const CPoint& point) {
    CRect device = visibleDeviceRect(CRect{point.x, point.y, 1, 1});
    if (hasNoArea(device))
        return;
    uint8_t* pixel = m_image->getFirstRow() + device.y * m_image->getStride() + device.x * 4;
    const uint32_t colour = getColour();
    const double a = getEffectiveOpacity();
    pixel[0] = blendChannel(colour >> 16 & 0xFF, pixel[0], a);
    pixel[1] = blendChannel(colour >> 8 & 0xFF, pixel[1], a);
    pixel[2] = blendChannel(colour & 0xFF, pixel[2], a);
}

void CDIBDraw::drawLineBlended(const CPoint& from, const CPoint& to) {
    const int32_t dx = to.x - from.x;
    const int32_t dy = to.y - from.y;
    // One step per pixel along the longer axis, both ends included: (0, 0) to (4, 2) takes 4 steps
    // of (1, 0.5) and draws (0, 0), (1, 1), (2, 1), (3, 2), (4, 2). When the ends coincide, the
    // zero increments avoid a division by 0 and one pixel is drawn.
    const int32_t steps = std::max(std::abs(dx), std::abs(dy));
    const double stepX = steps == 0 ? 0.0 : double(dx) / steps;
    const double stepY = steps == 0 ? 0.0 : double(dy) / steps;
    double x = from.x;
    double y = from.y;
    for (int32_t i = 0; i <= steps; ++i, x += stepX, y += stepY)
        drawPixel(CPoint{int32_t(x + 0.5), int32_t(y + 0.5)});
}

void CDIBDraw::drawRectBlended(const CRect& rect) {
    if (hasNoArea(rect))
        return;
    const int32_t right = rect.x + rect.width - 1;
    const int32_t bottom = rect.y + rect.height - 1;
    // Each edge once, so that a thin frame is not blended twice.
    drawLineBlended(CPoint{rect.x, rect.y}, CPoint{right, rect.y});
    if (rect.height >= 2)
        drawLineBlended(CPoint{rect.x, bottom}, CPoint{right, bottom});
    // The sides leave out the top and bottom rows, so the corners belong to those edges alone: a 4
    // by 3 frame is 4 + 4 + 1 + 1 = 10 pixels, each blended once. At width 1 the left side is also
    // the right one.
    if (rect.height >= 3) {
        drawLineBlended(CPoint{rect.x, rect.y + 1}, CPoint{rect.x, bottom - 1});
        if (rect.width >= 2)
            drawLineBlended(CPoint{right, rect.y + 1}, CPoint{right, bottom - 1});
    }
}

void CDIBDraw::fillRectBlended(const CRect& rect) {
    CRect device = visibleDeviceRect(rect);
    if (hasNoArea(device))
        return;
    const SChannelBlend blend(getColour(), getEffectiveOpacity());
    for (int32_t y = device.y; y < device.y + device.height; ++y) {
        uint8_t* pixel = m_image->getFirstRow() + y * m_image->getStride() + device.x * 4;
        for (int32_t x = 0; x < device.width; ++x, pixel += 4) {
            pixel[0] = blend.blue[pixel[0]];
            pixel[1] = blend.green[pixel[1]];
            pixel[2] = blend.red[pixel[2]];
        }
    }
}

void CDIBDraw::drawEllipseBlended(const CRect& rect, int32_t width) {
    drawThroughScratch(rect, EScratchShape::outline,
                       [&](CDIBDraw& scratch) { scratch.drawEllipse(rect, width); });
}

void CDIBDraw::fillEllipseBlended(const CRect& rect) {
    drawThroughScratch(rect, EScratchShape::filled,
                       [&](CDIBDraw& scratch) { scratch.fillEllipse(rect); });
}

void CDIBDraw::drawTextBlended(const CPoint& point, const String& text) {
    // Text has its own shape kind because smoothed glyph edges mix the colour with the background;
    // an ellipse's pixels count as either drawn or not drawn.
    CSize extent = getTextExtent(text);
    drawThroughScratch(CRect{point.x, point.y, extent.width, extent.height}, EScratchShape::text,
                       [&](CDIBDraw& scratch) { scratch.drawText(point, text); });
}

template <class TDraw>
void CDIBDraw::drawThroughScratch(const CRect& logical, EScratchShape shape, TDraw&& draw) {
    const CRect device = visibleDeviceRect(logical);
    if (hasNoArea(device))
        return;
    // Made on first use and kept. It has this drawing's size, so a device coordinate means the
    // same pixel in both, and its initial state is saved to undo the origin, clip, colour and font
    // of an earlier use.
    if (!m_scratch) {
        m_scratch = newObject<CDIBDraw>(getSize());
        m_scratchState = m_scratch->saveState();
    }
    CDIBDraw& scratch = *m_scratch;
    const uint32_t colour = getColour();
    const CPoint origin = getOrigin();
    const CRect area = shiftedBy(device, CPoint{-origin.x, -origin.y});

    // GDI draws on a background of the contrasting colour, opaque and at
    // full opacity, in this drawing's coordinates and clip.
    scratch.restoreState(m_scratchState.get());
    // An earlier use leaves the image non-opaque. Without this, `canDrawDirect` would refuse on
    // the scratch drawing, and its ellipse or text would enter `drawThroughScratch` again with a
    // further scratch.
    scratch.image().setOpaque(true);
    scratch.translate(origin);
    scratch.setClip(getClip());
    scratch.setColour(contrastOf(colour));
    scratch.fillRect(area);
    scratch.setColour(colour);
    scratch.setFont(getFont().get());
    draw(scratch);

    // The background's blue tells drawn pixels from the rest; for text, how
    // far a pixel's blue moved towards the colour's is its coverage.
    const uint32_t colourBlue = colour >> 16 & 0xFF;
    // Must agree with what `contrastOf` chose for the blue channel.
    const uint32_t background = colourBlue >= 128 ? 0 : 255;
    // Scales a blue difference to 0..255. Colour blue 200 on 0 gives 255 / 200 = 1.275, so a pixel
    // of blue 100 gets alpha 127; colour blue 55 on 255 gives -1.275, and a pixel of blue 155 gets
    // 127 too.
    const double coverage = 255.0 / (double(colourBlue) - double(background));
    const uint32_t dibColour = dibColourOf(colour);
    CRGBAImage& pixels = scratch.image();
    for (int32_t y = device.y; y < device.y + device.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(pixels.getFirstRow() + y * pixels.getStride());
        for (int32_t x = device.x; x < device.x + device.width; ++x) {
            const uint32_t blue = row[x] & 0xFF;
            if (shape != EScratchShape::text) {
                row[x] = (row[x] & 0x00FFFFFFu) | (blue == background ? 0u : 0xFF000000u);
            } else if (blue == background) {
                row[x] = 0;
            } else {
                double alpha = coverage * (double(blue) - double(background));
                // The mixed edge colour is replaced by the pure one: the background's share is now
                // expressed by the alpha, and keeping the mixture would tint the edges with the
                // contrast colour.
                row[x] = uint32_t(std::clamp(alpha, 0.0, 255.0)) << 24 | dibColour;
            }
        }
    }
    pixels.setOpaque(false);
    // The row blend raises the alpha under a transparent source pixel a
    // little (0 becomes 1): what the shape does not cover is put back.
    const int32_t stride = m_image->getStride();
    m_covered.resize(size_t(device.width) * size_t(device.height));
    for (int32_t y = 0; y < device.height; ++y)
        std::memcpy(&m_covered[size_t(y) * size_t(device.width)],
                    m_image->getFirstRow() + (device.y + y) * stride + device.x * 4,
                    size_t(device.width) * 4);
    // Applies this drawing's opacity, and only here, since the scratch drawing worked at full
    // opacity. `device` serves as the source rectangle because both bitmaps share device
    // coordinates.
    drawImage(CPoint{area.x, area.y}, &pixels, &device);
    for (int32_t y = 0; y < device.height; ++y) {
        const auto* shape = reinterpret_cast<const uint32_t*>(pixels.getFirstRow() +
                                                              (device.y + y) * pixels.getStride()) +
                            device.x;
        auto* row = reinterpret_cast<uint32_t*>(m_image->getFirstRow() + (device.y + y) * stride) +
                    device.x;
        const uint32_t* before = &m_covered[size_t(y) * size_t(device.width)];
        for (int32_t x = 0; x < device.width; ++x)
            if ((shape[x] >> 24) == 0)
                row[x] = before[x];
    }
}

void CDIBDraw::drawImage(const CPoint& point, IImage* image, const CRect* source) {
    if (getAlpha() == 0 || !image)
        return;
    const SImageSize size = image->getSize();
    CRect from = source ? *source : CRect{0, 0, size.width, size.height};
    const CRect target = shiftedBy(CRect{point.x, point.y, from.width, from.height}, getOrigin());
    const CRect visible =
        intersectRects(intersectRects(target, getClipInForce()), CRect{0, 0, m_width, m_height});
    if (hasNoArea(visible))
        return;
    // What the clip cut off at the left and top is skipped in the source.
    from = CRect{from.x + visible.x - target.x, from.y + visible.y - target.y, visible.width,
                 visible.height};
    // The scan delivers this image's own pixel format and starts at the first visible pixel, hence
    // first column 0 below. For a target starting at device x -3, the source x has been raised by
    // 3.
    P<IImageScan> scan = image->createScan(m_image->getRGBAPixelFormat().get(), &from, nullptr);
    const int32_t stride = m_image->getStride();
    blendScanRows(m_image->getFirstRow() + visible.y * stride + visible.x * 4, stride, *scan, 0,
                  visible.width, visible.height, getEffectiveOpacity(), m_image->isOpaque(),
                  image->isOpaque());
}

void CDIBDraw::drawImageScaled(const CRect& target, IImage* image, const CRect* source) {
    if (getAlpha() == 0 || !image)
        return;
    const SImageSize size = image->getSize();
    const CRect from = source ? *source : CRect{0, 0, size.width, size.height};
    if (target.width == from.width && target.height == from.height) {
        drawImage(CPoint{target.x, target.y}, image, &from);
        return;
    }
    const CRect device = shiftedBy(target, getOrigin());
    const CRect visible =
        intersectRects(intersectRects(device, getClipInForce()), CRect{0, 0, m_width, m_height});
    if (hasNoArea(visible))
        return;
    // Unlike in `drawImage`, the whole source is scanned, as cutting it before scaling would
    // change the ratio. The hidden part is dropped afterwards: with the visible area at (0, 0), a
    // target at device (-4, -10) skips 10 scaled rows and begins at column 4.
    P<IImageScan> scan = newObject<CScalingImageScan>(
        image->createScan(m_image->getRGBAPixelFormat().get(), &from, nullptr).get(), target.width,
        target.height);
    scan->skip(visible.y - device.y);
    const int32_t stride = m_image->getStride();
    blendScanRows(m_image->getFirstRow() + visible.y * stride + visible.x * 4, stride, *scan,
                  visible.x - device.x, visible.width, visible.height, getEffectiveOpacity(),
                  m_image->isOpaque(), image->isOpaque());
}

P<IImageDraw> createImageDraw(const CSize& size) {
    P<CDIBDraw> draw = newObject<CDIBDraw>(size);
    // Replaces the constructor's fill at 1.0, so that the caller starts with a transparent surface
    // instead of opaque black.
    draw->getImage()->fill(0, 0.0);
    return draw;
}

}  // namespace peru::gui::win32
