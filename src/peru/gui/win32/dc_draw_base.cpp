/*
 * Turns drawing calls into GDI calls on one attached DC and keeps the colour, opacity, font,
 * origin and clip stack they depend on. attach must come before any drawing, as it sets m_dc and
 * the first clip. Shapes and text pass through drawDirect, which chooses between GDI and a Blended
 * method, while images are cut to the clip and written by writeImageRows, which applies the
 * opacity itself. Clips are stored in device coordinates and callers pass logical ones; m_origin
 * converts between the two.
 */
#include "peru/gui/win32/dc_draw_base.h"

#include <cmath>
#include <cstring>
#include <string>

#include "peru/cast.h"
#include "peru/gui/format/rgba_pixel_format.h"
#include "peru/gui/opacity_factor_table.h"
#include "peru/gui/scaling_image_scan.h"
#include "peru/gui/scan_row_blenders.h"
#include "peru/gui/win32/dib_format.h"
#include "peru/gui/win32/font.h"
#include "peru/gui/win32/gdi_object_error.h"
#include "peru/gui/win32/wide_text.h"
#include "peru/win32/i_win32_icon.h"
#include "peru/win32/icon_handle_table.h"

namespace peru::gui::win32 {

using namespace win32ui;

namespace {

CRect moved(const CRect& rect, int32_t dx, int32_t dy) {
    return CRect{rect.x + dx, rect.y + dy, rect.width, rect.height};
}

/// A memory DC with a DIB section selected, freed in the reverse order.
class CMemoryDib {
public:
    CMemoryDib(HDC compatible, int32_t width, int32_t height) {
        m_dc = CreateCompatibleDC(compatible);
        if (!m_dc)
            raiseGdiObjectError(u"Memory Device Context");
        BITMAPINFO info = dibHeader(width, height);
        void* bits = nullptr;
        m_bitmap = CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (!m_bitmap) {
            // The destructor does not run when the constructor throws, so the DC is freed by hand.
            DeleteDC(m_dc);
            raiseGdiObjectError(u"DIBSection");
        }
        m_pixels = static_cast<uint8_t*>(bits);
        // The bitmap selected before is kept, because ours must be deselected before it can be
        // deleted.
        m_previous = SelectObject(m_dc, m_bitmap);
    }
    CMemoryDib(const CMemoryDib&) = delete;
    CMemoryDib& operator=(const CMemoryDib&) = delete;
    ~CMemoryDib() {
        SelectObject(m_dc, m_previous);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }
    HDC dc() const { return m_dc; }
    uint8_t* pixels() const { return m_pixels; }

private:
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr;
    uint8_t* m_pixels = nullptr;
};

/// Each colour channel c of a pixel with alpha a becomes (c x F[a]) >> 16,
/// F the 16.16 opacity factor table: F[a] = 257a + 1, and 65537 for 255.
/// Table-free, so that the compiler vectorises the row.
inline uint32_t premultiplied(uint32_t pixel, uint32_t alpha) {
    // For alpha 128 the factor is 32897, and a channel of 200 becomes 200 x 32897 >> 16 = 100.
    // Alpha 255 leaves a channel unchanged and alpha 0 makes it 0. The largest product, 255 x
    // 65537, fits in 32 bits.
    const uint32_t factor = 257 * alpha + 1 + (alpha == 255 ? 1 : 0);
    return alpha << 24 | (((pixel >> 16 & 0xFF) * factor) >> 16) << 16 |
           (((pixel >> 8 & 0xFF) * factor) >> 16) << 8 | (((pixel & 0xFF) * factor) >> 16);
}

// The two rows must not overlap, as __restrict promises the compiler.
void premultiplyRow(uint32_t* __restrict out, const uint32_t* __restrict row, int32_t width) {
    for (int32_t x = 0; x < width; ++x)
        out[x] = premultiplied(row[x], row[x] >> 24);
}

/// `alpha` x `opacity` (16.16), rounded.
inline uint32_t scaleAlpha(uint32_t alpha, uint32_t opacity) {
    // Adding half of 65536 rounds to the nearest: alpha 255 at opacity 32768 (0.5) is 127.5 and
    // gives 128.
    return (alpha * opacity + 32768) >> 16;
}

/// The same with each alpha first scaled by `opacity` (16.16).
void premultiplyRowScaled(uint32_t* __restrict out, const uint32_t* __restrict row,
                          int32_t width, uint32_t opacity) {
    for (int32_t x = 0; x < width; ++x)
        out[x] = premultiplied(row[x], scaleAlpha(row[x] >> 24, opacity));
}

/// The same with each alpha first mapped through `scaledAlpha`.
void premultiplyRowByTable(uint32_t* __restrict out, const uint32_t* __restrict row,
                           int32_t width, const uint8_t* scaledAlpha) {
    for (int32_t x = 0; x < width; ++x)
        out[x] = premultiplied(row[x], scaledAlpha[row[x] >> 24]);
}

}  // namespace

CDCDrawBase::CDCDrawBase() { m_clipStack.reserve(10); }

// Pen and brush are deselected and deleted while the DC still exists. An owned DC goes back by the
// call that fits its origin: ReleaseDC for a window's DC, DeleteDC for any other. The base region
// belongs to this object whether or not the DC does.
CDCDrawBase::~CDCDrawBase() {
    dropBrush();
    dropPen();
    if (m_dc && m_ownsDC) {
        if (m_windowDC)
            ReleaseDC(m_window, m_dc);
        else
            DeleteDC(m_dc);
    }
    if (m_baseRegion)
        DeleteObject(m_baseRegion);
}

// Takes over the DC's clip, text colour and font as the starting state. It also builds
// m_baseRegion, the limit from which applyClip later rebuilds every clip.
void CDCDrawBase::attach(HDC dc, HWND window, bool owns) {
    RECT box;
    m_clip = GetClipBox(dc, &box) == NULLREGION
                 ? CRect{}
                 : CRect{box.left, box.top, box.right - box.left, box.bottom - box.top};
    // GetClipRgn and GetMetaRgn fill an existing region, so an empty one is made first.
    m_baseRegion = CreateRectRgn(0, 0, 0, 0);
    // The result 1 means that the DC has a clip region of its own. Drawing is limited by that and
    // the meta region together, hence the intersection.
    if (GetClipRgn(dc, m_baseRegion) == 1) {
        HRGN meta = CreateRectRgn(0, 0, 0, 0);
        if (GetMetaRgn(dc, meta))
            CombineRgn(m_baseRegion, m_baseRegion, meta, RGN_AND);
        DeleteObject(meta);
    } else if (!GetMetaRgn(dc, m_baseRegion)) {
        // With neither region present, the clip box serves as the limit.
        SetRectRgn(m_baseRegion, m_clip.x, m_clip.y, m_clip.x + m_clip.width,
                   m_clip.y + m_clip.height);
    }
    RECT regionBox;
    // An empty region is replaced by the clip box as well.
    if (GetRgnBox(m_baseRegion, &regionBox) == NULLREGION)
        SetRectRgn(m_baseRegion, m_clip.x, m_clip.y, m_clip.x + m_clip.width,
                   m_clip.y + m_clip.height);
    // The bottom entry stands for the DC's own clip; popClip does not remove it.
    m_clipStack.push_back(m_clip);

    m_window = window;
    m_dc = dc;
    m_windowDC = window != nullptr;
    m_ownsDC = owns;
    // Text then leaves the pixels between its strokes alone.
    SetBkMode(dc, TRANSPARENT);
    SetMapMode(dc, MM_TEXT);
    m_colour = GetTextColor(dc) & 0x00FFFFFF;
    m_attachFont = static_cast<HFONT>(GetCurrentObject(dc, OBJ_FONT));
    m_font = newObject<CFont>(m_attachFont, dc, false);

    m_opacityFactor = m_opacity = m_effectiveOpacity = 1.0;
    m_inverseOpacity = 0.0;
    m_pen = nullptr;
    m_brush = nullptr;
    m_penWidth = -1;
    m_alpha = 255;
    m_inverseAlpha = 0;
    // Looked up at run time. When the function is not found the pointer is null, and
    // writeImageRows blends by its own code instead.
    m_alphaBlend = reinterpret_cast<AlphaBlendFunction>(
        GetProcAddress(LoadLibraryW(L"msimg32.dll"), "AlphaBlend"));
}

template <class TGdi, class TBlended>
void CDCDrawBase::drawDirect(const CRect& area, TGdi&& gdi, TBlended&& blended) {
    if (m_alpha == 0)
        return;
    if (canDrawDirect(area)) {
        gdi();
        areaDrawn(area);
    } else {
        blended();
    }
}

void CDCDrawBase::dropPen() {
    if (!m_pen)
        return;
    // GDI does not delete an object that is selected into a DC, so the earlier pen goes back
    // first.
    SelectObject(m_dc, m_previousPen);
    DeleteObject(m_pen);
    m_pen = nullptr;
    m_penWidth = -1;
}

void CDCDrawBase::dropBrush() {
    if (!m_brush)
        return;
    SelectObject(m_dc, m_previousBrush);
    DeleteObject(m_brush);
    m_brush = nullptr;
}

// Keeps one pen and makes a new one only for another width. The colour needs no check here, as
// setColour drops the pen.
void CDCDrawBase::ensurePen(int32_t width) {
    if (m_pen && m_penWidth == width)
        return;
    dropPen();
    m_pen = CreatePen(PS_SOLID, width, m_colour);
    m_previousPen = SelectObject(m_dc, m_pen);
    m_penWidth = width;
}

void CDCDrawBase::ensureBrush() {
    if (m_brush)
        return;
    m_brush = CreateSolidBrush(m_colour);
    m_previousBrush = SelectObject(m_dc, m_brush);
}

// Pen and brush carry the old colour, so both are dropped; text takes its colour from the DC and
// is changed at once.
void CDCDrawBase::setColour(uint32_t colour) {
    if (colour == m_colour)
        return;
    m_colour = colour;
    // Re-made in the new colour when next needed.
    dropPen();
    dropBrush();
    SetTextColor(m_dc, colour);
}

// The opacity in effect is the product of the set opacity and the accumulated factor: 0.5 with a
// factor of 0.5 gives 0.25.
void CDCDrawBase::setOpacity(double opacity) {
    m_opacity = clampOpacity(opacity);
    setAlpha(m_opacity * m_opacityFactor);
}

void CDCDrawBase::multiplyOpacity(double factor) {
    setOpacityFactor(m_opacityFactor * factor);
}

void CDCDrawBase::setOpacityFactor(double factor) {
    m_opacityFactor = clampOpacity(factor);
    setAlpha(m_opacity * m_opacityFactor);
}

void CDCDrawBase::setAlpha(double opacity) {
    m_effectiveOpacity = opacity;
    m_inverseOpacity = 1.0 - opacity;
    // The cast cuts off: 0.25 gives 63, 0.999 gives 254 and so counts as translucent, and 0.003
    // gives 0, at which nothing is drawn.
    m_alpha = int32_t(opacity * 255.0);
    m_inverseAlpha = 255 - m_alpha;
}

void CDCDrawBase::setFont(IFont* font) {
    IWin32Font* win32Font = cast<IWin32Font>(font);
    if (win32Font)
        SelectObject(m_dc, win32Font->getHandle());
    m_font = font;
}

void CDCDrawBase::translate(const CPoint& delta) {
    m_origin.x += delta.x;
    m_origin.y += delta.y;
    // The window origin moves the opposite way: after a translation by 10 it is -10, and logical 5
    // lands on device 15. m_origin must change by the same step, since the clip conversions rely
    // on it.
    OffsetWindowOrgEx(m_dc, -delta.x, -delta.y, nullptr);
}

// The stack stores the result in device coordinates, but IntersectClipRect takes logical ones, so
// the DC gets the rectangle unmoved. A new clip can only narrow the one in force.
void CDCDrawBase::pushClip(const CRect& rect) {
    m_clip = intersectRects(m_clip, moved(rect, m_origin.x, m_origin.y));
    m_clipStack.push_back(m_clip);
    IntersectClipRect(m_dc, rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
}

// A call with no matching pushClip is ignored. Going back widens the clip, which an intersection
// cannot do, so applyClip builds it anew.
void CDCDrawBase::popClip() {
    if (m_clipStack.size() < 2)
        return;
    m_clipStack.pop_back();
    applyClip(m_clipStack.back());
}

// Replaces the top clip instead of narrowing it: over an entry from 0 to 100, a top from 20 to 40
// can become 10 to 60. With only the bottom entry present it pushes, so that the DC's own clip is
// not overwritten.
void CDCDrawBase::setClip(const CRect& rect) {
    if (m_clipStack.size() <= 1) {
        pushClip(rect);
        return;
    }
    const CRect& below = m_clipStack[m_clipStack.size() - 2];
    m_clipStack.back() = intersectRects(below, moved(rect, m_origin.x, m_origin.y));
    applyClip(m_clipStack.back());
}

void CDCDrawBase::applyClip(const CRect& clip) {
    if (clip == m_clip)
        return;
    m_clip = clip;
    // In device coordinates for the moment.
    OffsetWindowOrgEx(m_dc, m_origin.x, m_origin.y, nullptr);
    // Starts again from the region of attach, so a clip may grow back but not beyond what the DC
    // allowed then. SelectClipRgn takes device coordinates in any case; it is IntersectClipRect
    // that needs the origin taken out.
    SelectClipRgn(m_dc, m_baseRegion);
    IntersectClipRect(m_dc, clip.x, clip.y, clip.x + clip.width, clip.y + clip.height);
    OffsetWindowOrgEx(m_dc, -m_origin.x, -m_origin.y, nullptr);
}

CRect CDCDrawBase::getClip() {
    return m_clipStack.empty() ? CRect{}
                               : moved(m_clipStack.back(), -m_origin.x, -m_origin.y);
}

bool CDCDrawBase::canDrawDirect(const CRect&) { return m_alpha == 255; }

P<IDrawState> CDCDrawBase::saveState() {
    return newObject<CDCDrawBaseState>(m_colour, m_opacityFactor, m_opacity, m_font, m_origin,
                                       m_clipStack);
}

// Uses the ordinary setters, so that the DC follows along with the members.
void CDCDrawBase::restoreState(IDrawState* state) {
    IDCDrawBaseState* saved = cast<IDCDrawBaseState>(state);
    setColour(saved->getColour());
    // Set before setOpacity, which multiplies by it; the other way round the effective opacity
    // would use the old factor.
    m_opacityFactor = clampOpacity(saved->getOpacityFactor());
    setOpacity(saved->getOpacity());
    P<IFont> font = saved->getFont();
    setFont(font.get());
    const CPoint& origin = saved->getOrigin();
    // translate adds to the origin, so it gets the difference: from a current 25 back to a saved
    // 10 is -15.
    translate(CPoint{origin.x - m_origin.x, origin.y - m_origin.y});
    // Swaps with a local copy, so the saved state keeps its stack and can be restored again.
    std::vector<CRect> stack = saved->getClipStack();
    m_clipStack.swap(stack);
    if (!m_clipStack.empty())
        applyClip(m_clipStack.back());
}

int32_t CDCDrawBase::getTextWidth(const String& text) { return getTextExtent(text).width; }

CSize CDCDrawBase::getTextExtent(const String& text) {
    std::wstring wide = toWide(text);
    SIZE size;
    // A failed measurement counts as an empty size.
    if (!GetTextExtentPoint32W(m_dc, wide.data(), int(wide.size()), &size))
        return CSize{};
    return CSize{size.cx, size.cy};
}

void CDCDrawBase::drawPixel(const CPoint& point) {
    drawDirect(
        CRect{point.x, point.y, 1, 1}, [&] { SetPixel(m_dc, point.x, point.y, m_colour); },
        [&] { drawPixelBlended(point); });
}

void CDCDrawBase::drawLine(const CPoint& from, const CPoint& to) {
    // Both end points belong to the line, hence the +1: from x 3 to x 7 it covers 5 pixels.
    CRect bounds{std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x) + 1,
                 std::abs(to.y - from.y) + 1};
    drawDirect(
        bounds,
        [&] {
            ensurePen(1);
            MoveToEx(m_dc, from.x, from.y, nullptr);
            LineTo(m_dc, to.x, to.y);
            // LineTo leaves the end point out.
            SetPixel(m_dc, to.x, to.y, m_colour);
        },
        [&] { drawLineBlended(from, to); });
}

void CDCDrawBase::drawRect(const CRect& rect) {
    drawDirect(
        rect,
        [&] {
            ensureBrush();
            RECT box{rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
            // FrameRect draws its border, one unit wide, with a brush, so no pen is needed. The
            // right and bottom edges of the box are exclusive.
            FrameRect(m_dc, &box, m_brush);
        },
        [&] { drawRectBlended(rect); });
}

void CDCDrawBase::fillRect(const CRect& rect) {
    drawDirect(
        rect,
        [&] {
            ensureBrush();
            RECT box{rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
            FillRect(m_dc, &box, m_brush);
        },
        [&] { fillRectBlended(rect); });
}

void CDCDrawBase::drawEllipse(const CRect& rect, int32_t width) {
    drawDirect(
        rect,
        [&] {
            ensurePen(width);
            // Ellipse fills with the selected brush; the null brush keeps the inside untouched.
            // The brush before it must go back, because ensureBrush takes an existing m_brush to
            // be still selected.
            HGDIOBJ previous = SelectObject(m_dc, GetStockObject(NULL_BRUSH));
            Ellipse(m_dc, rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
            SelectObject(m_dc, previous);
        },
        [&] { drawEllipseBlended(rect, width); });
}

void CDCDrawBase::fillEllipse(const CRect& rect) {
    drawDirect(
        rect,
        [&] {
            // Ellipse always outlines with the selected pen, so that needs the fill's colour too.
            ensurePen(1);
            ensureBrush();
            Ellipse(m_dc, rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
        },
        [&] { fillEllipseBlended(rect); });
}

void CDCDrawBase::drawText(const CPoint& point, const String& text) {
    // drawDirect makes the same test, but only after the text would have been measured.
    if (m_alpha == 0)
        return;
    CSize extent = getTextExtent(text);
    drawDirect(
        CRect{point.x, point.y, extent.width, extent.height},
        [&] {
            std::wstring wide = toWide(text);
            TextOutW(m_dc, point.x, point.y, wide.data(), int(wide.size()));
        },
        [&] { drawTextBlended(point, text); });
}

void CDCDrawBase::drawTextInRect(const CRect& rect, const String& text, double alignX,
                                 double alignY, bool clip) {
    CSize extent = getTextExtent(text);
    // The alignment is the share of the free space put before the text: a text 40 wide in a width
    // of 100 at 0.5 starts 30 in. When the text is wider than the rectangle the space is negative,
    // and at 0.5 it sticks out on both sides.
    CPoint at{rect.x + int32_t((rect.width - extent.width) * alignX),
              rect.y + int32_t((rect.height - extent.height) * alignY)};
    if (!clip) {
        drawText(at, text);
        return;
    }
    pushClip(rect);
    try {
        drawText(at, text);
    } catch (...) {
        // The clip must come off on a failure too, or it would limit all later drawing.
        popClip();
        throw;
    }
    popClip();
}

void CDCDrawBase::drawIcon(const CPoint& point, IIcon* icon) {
    peru::win32::IWin32Icon* win32Icon = cast<peru::win32::IWin32Icon>(icon);
    int32_t width = 0;
    int32_t height = 0;
    if (win32Icon)
        win32Icon->getSize(width, height);
    // Both ways draw the icon directly, so a partial opacity does not change it; at alpha 0 it is
    // not drawn at all.
    drawDirect(
        CRect{point.x, point.y, width, height}, [&] { drawIconDirect(point, icon); },
        [&] { drawIconDirect(point, icon); });
}

void CDCDrawBase::drawIconDirect(const CPoint& point, IIcon* icon) {
    peru::win32::IWin32Icon* win32Icon = cast<peru::win32::IWin32Icon>(icon);
    // Width and height 0 with DI_NORMAL mean the icon's own size.
    if (win32Icon)
        DrawIconEx(m_dc, point.x, point.y, win32Icon->getHandle(), 0, 0, 0, nullptr, DI_NORMAL);
}

// Cuts the image to the clip before a scan is made, so only visible pixels are converted.
void CDCDrawBase::drawImage(const CPoint& point, IImage* image, const CRect* source) {
    if (m_alpha == 0 || !image)
        return;
    SImageSize size = image->getSize();
    CRect from = source ? *source : CRect{0, 0, size.width, size.height};
    // An image 50 wide at x 10 under a clip that starts at 25 is visible from 25 for 35 pixels,
    // and its source then starts 15 further right.
    CRect visible = intersectRects(CRect{point.x, point.y, from.width, from.height},
                                   moved(m_clip, -m_origin.x, -m_origin.y));
    if (visible.width <= 0 || visible.height <= 0)
        return;
    // What the clip cut off at the left and top is skipped in the source,
    // and the rest lands at the visible area's corner.
    from = CRect{from.x + visible.x - point.x, from.y + visible.y - point.y, visible.width,
                 visible.height};
    P<IImageScan> scan = image->createScan(dibPixelFormat().get(), &from, nullptr);
    writeImageRows(visible, *scan, 0, image->isOpaque());
}

void CDCDrawBase::drawImageScaled(const CRect& target, IImage* image, const CRect* source) {
    if (m_alpha == 0 || !image)
        return;
    SImageSize size = image->getSize();
    CRect from = source ? *source : CRect{0, 0, size.width, size.height};
    // Equal sizes need no scaling, and drawImage can cut the source first.
    if (target.width == from.width && target.height == from.height) {
        drawImage(CPoint{target.x, target.y}, image, &from);
        return;
    }
    CRect visible = intersectRects(target, moved(m_clip, -m_origin.x, -m_origin.y));
    if (visible.width <= 0 || visible.height <= 0)
        return;
    // The source cannot be cut here beforehand, since its whole extent maps to the whole target.
    // The scan therefore yields full target rows; those above the visible area are skipped, and
    // the columns to its left are passed over through `firstColumn`.
    P<IImageScan> scan = newObject<CScalingImageScan>(
        image->createScan(dibPixelFormat().get(), &from, nullptr).get(), target.width,
        target.height);
    scan->skip(visible.y - target.y);
    writeImageRows(visible, *scan, visible.x - target.x, image->isOpaque());
}

// Writes the scan's rows in one of three ways: straight to the DC when image and drawing are
// opaque, through AlphaBlend when it was found, or blended here over a copy of the DC's pixels.
// The scan must stand just before the first visible row; `firstColumn` counts the pixels to leave
// out at the left of each.
void CDCDrawBase::writeImageRows(const CRect& area, IImageScan& scan, int32_t firstColumn,
                                 bool opaque) {
    const int32_t width = area.width;
    const int32_t height = area.height;
    if (opaque && m_alpha == 255) {
        BITMAPINFO row = dibHeader(width, 1);
        for (int32_t y = 0; y < height && scan.next(); ++y)
            SetDIBitsToDevice(m_dc, area.x, area.y + y, DWORD(width), 1, 0, 0, 0, 1,
                              scan.getRow(0) + firstColumn * 4, &row, DIB_RGB_COLORS);
        return;
    }
    // Its pixels start as zeros, so if the scan ends early the remaining rows are fully
    // transparent for AlphaBlend.
    CMemoryDib memory(m_dc, width, height);
    uint8_t* pixels = memory.pixels();
    const int32_t stride = width * 4;
    if (m_alphaBlend) {
        // Premultiplied for AlphaBlend, with the drawing's opacity folded in.
        // Alphas scale by the opacity in 16.16 fixed point when that rounds
        // every alpha as the exact product does; else through a table.
        uint8_t scaledAlpha[256];
        const uint32_t opacity = uint32_t(std::lround(m_effectiveOpacity * 65536.0));
        bool fixedPointExact = true;
        // Tries all 256 alphas once, so the choice between the two row loops holds for any pixel
        // in the image.
        for (uint32_t alpha = 0; alpha < 256; ++alpha) {
            scaledAlpha[alpha] = uint8_t(std::lround(alpha * m_effectiveOpacity));
            fixedPointExact = fixedPointExact && scaledAlpha[alpha] == scaleAlpha(alpha, opacity);
        }
        for (int32_t y = 0; y < height && scan.next(); ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(scan.getRow(0)) + firstColumn;
            auto* out = reinterpret_cast<uint32_t*>(pixels + y * stride);
            // At full opacity the pixel's own alpha is used without scaling.
            if (m_alpha == 255)
                premultiplyRow(out, row, width);
            else if (fixedPointExact)
                premultiplyRowScaled(out, row, width, opacity);
            else
                premultiplyRowByTable(out, row, width, scaledAlpha);
        }
        // The constant alpha stays at 255, because the opacity is already in the pixels; giving it
        // here as well would apply it twice.
        BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        m_alphaBlend(m_dc, area.x, area.y, width, height, memory.dc(), 0, 0, width, height,
                     blend);
        return;
    }
    // Without AlphaBlend the DC's present pixels are fetched first, as the blending needs them as
    // its background, and the finished area is copied back.
    BitBlt(memory.dc(), 0, 0, width, height, m_dc, area.x, area.y, SRCCOPY);
    blendScanRowsOverOpaque(pixels, stride, scan, firstColumn, width, height,
                            m_effectiveOpacity);
    BitBlt(m_dc, area.x, area.y, width, height, memory.dc(), 0, 0, SRCCOPY);
}

// Font and clip stack arrive by value and are moved in, so later changes to the drawing do not
// reach a saved state.
CDCDrawBase::CDCDrawBaseState::CDCDrawBaseState(uint32_t colour, double opacityFactor,
                                                double opacity, P<IFont> font,
                                                const CPoint& origin, std::vector<CRect> clipStack)
    : m_colour(colour),
      m_opacityFactor(opacityFactor),
      m_opacity(opacity),
      m_font(std::move(font)),
      m_origin(origin),
      m_clipStack(std::move(clipStack)) {}

CDCDrawBase::CDCDrawBaseState::~CDCDrawBaseState() = default;

}  // namespace peru::gui::win32
