// win32ui/primitives.cpp: pens and brushes, pixels, lines, rectangles and
// ellipses. Our own row loops, except the ellipse, whose shape is an aliased
// Cairo mask.
#include <cairo.h>

#include <cmath>
#include <cstdlib>

#include "gdi_objects.h"

namespace win32ui {
namespace {

/// The pen selected in `dc`; a deleted one draws as the stock black pen.
SPen currentPen(const SDeviceContext& dc) {
    // Returned by value, so the caller's pen does not depend on the record staying in the table.
    auto found = gdi().pens.find(reinterpret_cast<uintptr_t>(dc.pen));
    return found != gdi().pens.end() ? *found->second : SPen{};
}

/// Marks the pixel under each point from `from` to `to` (the end excluded),
/// as Bresenham steps, with a square of the pen's width.
void rasterLine(CDrawingScope& scope, POINT from, POINT to, const SPen& pen) {
    if (pen.style == PS_NULL)
        return;
    uint32_t colour = toPixelColour(pen.colour);
    int width = std::max(1, pen.width);
    // Bresenham with one error term for all directions: dx is kept positive and dy negative. From
    // (0,0) to (4,2), dx is 4, dy is -2 and error starts at 2; the pixels marked are (0,0), (1,1),
    // (2,1) and (3,2).
    int dx = std::abs(to.x - from.x);
    int dy = -std::abs(to.y - from.y);
    int stepX = from.x < to.x ? 1 : -1;
    int stepY = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    POINT at = from;
    // Equal end points mark nothing, as the end is excluded.
    while (at.x != to.x || at.y != to.y) {
        if (width == 1) {
            if (scope.isDrawable(at.x, at.y)) {
                uint32_t& pixel = scope.target.row(at.y)[at.x];
                // Only the colour bits change; the pixel's top byte is kept.
                pixel = (pixel & 0xFF000000u) | colour;
            }
        } else {
            // An odd width is centred and an even one leans to the left and top: at x 10, width 3
            // covers 9 to 11 and width 2 covers 9 and 10.
            int half = width / 2;
            scope.fill(RECT{at.x - half, at.y - half, at.x - half + width, at.y - half + width},
                       colour);
        }
        // Taken once per step, so both tests see the same value even though the first changes
        // error. When both pass, the step is diagonal.
        int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            at.x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            at.y += stepY;
        }
    }
}

/// An aliased mask of `bounds` (pixel coordinates) with the ellipse inside
/// `shape`, filled or stroked with `lineWidth`; 0 or 255 per pixel.
struct SEllipseMask {
    cairo_surface_t* surface;
    SEllipseMask(const RECT& bounds, const RECT& shape, int lineWidth) {
        surface = cairo_image_surface_create(CAIRO_FORMAT_A8, bounds.right - bounds.left,
                                             bounds.bottom - bounds.top);
        cairo_t* cairo = cairo_create(surface);
        cairo_set_antialias(cairo, CAIRO_ANTIALIAS_NONE);
        // Moves the top-left corner of bounds to the mask's first pixel, so shape can be given in
        // the same pixel coordinates.
        cairo_translate(cairo, -bounds.left, -bounds.top);
        // The outline stays inside the rectangle: its centre line runs half
        // a pen inside.
        double inset = lineWidth > 0 ? lineWidth / 2.0 : 0.0;
        // For a shape 10 wide and a pen of 2, the inset is 1 and the radius 4: the centre line
        // runs from 1 to 9 and the stroke fills 0 to 10.
        double radiusX = (shape.right - shape.left) / 2.0 - inset;
        double radiusY = (shape.bottom - shape.top) / 2.0 - inset;
        // A shape no wider or no higher than its pen has no radius left. Nothing is drawn then,
        // and the mask stays all zero as Cairo created it.
        if (radiusX > 0 && radiusY > 0) {
            cairo_save(cairo);
            cairo_translate(cairo, (shape.left + shape.right) / 2.0,
                            (shape.top + shape.bottom) / 2.0);
            cairo_scale(cairo, radiusX, radiusY);
            cairo_arc(cairo, 0, 0, 1, 0, 2 * M_PI);
            // The scale that turns the unit circle into an ellipse is undone before stroking. The
            // path keeps its shape, but a pen stroked under the scale would be stretched by the
            // radii.
            cairo_restore(cairo);
            if (lineWidth > 0) {
                cairo_set_line_width(cairo, lineWidth);
                cairo_stroke(cairo);
            } else {
                cairo_fill(cairo);
            }
        }
        cairo_destroy(cairo);
        // Cairo requires a flush before the pixels are read directly, as paint does.
        cairo_surface_flush(surface);
    }
    // The destructor gives up the surface, so a copy would release the same one twice.
    SEllipseMask(const SEllipseMask&) = delete;
    SEllipseMask& operator=(const SEllipseMask&) = delete;
    ~SEllipseMask() { cairo_surface_destroy(surface); }

    // The bounds must be the ones the mask was built with, since they place its first byte.
    void paint(CDrawingScope& scope, const RECT& bounds, uint32_t colour) {
        const uint8_t* data = cairo_image_surface_get_data(surface);
        int stride = cairo_image_surface_get_stride(surface);
        forEachDrawable(&scope.drawable, bounds, [&](int left, int top, int right, int bottom) {
            for (int y = top; y < bottom; ++y) {
                // Shifted so that the mask can be indexed by target x. With bounds starting at
                // (20,5), the pixel (22,6) reads byte 2 of mask row 1.
                const uint8_t* mask = data + (y - bounds.top) * stride - bounds.left;
                uint32_t* row = scope.target.row(y);
                for (int x = left; x < right; ++x)
                    if (mask[x] >= 128)
                        row[x] = (row[x] & 0xFF000000u) | colour;
            }
        });
    }
};

}  // namespace

HPEN CreatePen(int style, int width, COLORREF colour) {
    return guarded<HPEN>(nullptr, "CreatePen", [&]() -> HPEN {
        if (style != PS_SOLID && style != PS_NULL) {
            setLastErrorCode(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        std::lock_guard<std::recursive_mutex> locked(state().lock);
        // A width of 0 or less becomes 1, so a solid pen always marks at least one pixel per step.
        auto pen = std::make_shared<SPen>(SPen{style, std::max(1, width), colour & 0xFFFFFF});
        return reinterpret_cast<HPEN>(addGdiRecord(gdi().pens, pen));
    });
}

HBRUSH CreateSolidBrush(COLORREF colour) {
    return guarded<HBRUSH>(nullptr, "CreateSolidBrush", [&] {
        std::lock_guard<std::recursive_mutex> locked(state().lock);
        auto brush = std::make_shared<SBrush>(SBrush{colour & 0xFFFFFF});
        return reinterpret_cast<HBRUSH>(addGdiRecord(gdi().brushes, brush));
    });
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour) {
    CDrawingScope scope(dc);
    if (!scope.ok())
        return CLR_INVALID;
    POINT at = scope.toPixel(x, y);
    // A point outside the drawable area is reported in the same way as a bad DC, and nothing is
    // written.
    if (!scope.isDrawable(at.x, at.y))
        return CLR_INVALID;
    uint32_t& pixel = scope.target.row(at.y)[at.x];
    pixel = (pixel & 0xFF000000u) | toPixelColour(colour);
    return colour & 0xFFFFFF;
}

COLORREF GetPixel(HDC dc, int x, int y) {
    CDrawingScope scope(dc);
    if (!scope.ok())
        return CLR_INVALID;
    POINT at = scope.toPixel(x, y);
    if (!scope.isDrawable(at.x, at.y))
        return CLR_INVALID;
    return toPixelColour(scope.target.row(at.y)[at.x]);  // the same swap back
}

BOOL MoveToEx(HDC handle, int x, int y, POINT* previous) {
    std::lock_guard<std::recursive_mutex> locked(state().lock);
    SDeviceContext* dc = findDC(handle);
    if (!dc)
        return FALSE;
    // The old position is handed back before it is overwritten; callers that do not need it pass
    // null.
    if (previous)
        *previous = dc->position;
    dc->position = POINT{x, y};
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
    CDrawingScope scope(dc);
    if (!scope.ok())
        return FALSE;
    // The position is stored as the caller gave it and converted only when drawing, so both ends
    // go through the same mapping.
    POINT from = scope.dc().position;
    rasterLine(scope, scope.toPixel(from.x, from.y), scope.toPixel(x, y), currentPen(scope.dc()));
    // Moves on even when a null pen drew nothing. The next LineTo starts at this point and marks
    // the pixel that this line left out.
    scope.dc().position = POINT{x, y};
    return TRUE;
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    CDrawingScope scope(dc);
    COLORREF colour;
    // The order matters: colour is set only by brushColour, so it may be used only once that call
    // has succeeded.
    if (!scope.ok() || !rect || !brushColour(brush, colour))
        return 0;
    scope.fill(scope.toPixel(*rect), toPixelColour(colour));
    return 1;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
    CDrawingScope scope(dc);
    COLORREF colour;
    if (!scope.ok() || !rect || !brushColour(brush, colour))
        return 0;
    RECT box = scope.toPixel(*rect);
    // An empty frame has nothing to draw but still counts as success.
    if (isEmptyRect(box))
        return 1;
    uint32_t pixel = toPixelColour(colour);
    // The top and bottom rows take the corners and the sides fill the rows between. For {0,0,10,5}
    // these are rows 0 and 4, then columns 0 and 9 over rows 1 to 3.
    scope.fill(RECT{box.left, box.top, box.right, box.top + 1}, pixel);
    scope.fill(RECT{box.left, box.bottom - 1, box.right, box.bottom}, pixel);
    scope.fill(RECT{box.left, box.top + 1, box.left + 1, box.bottom - 1}, pixel);
    scope.fill(RECT{box.right - 1, box.top + 1, box.right, box.bottom - 1}, pixel);
    return 1;
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
    return guarded<BOOL>(FALSE, "Ellipse", [&]() -> BOOL {
        CDrawingScope scope(dc);
        if (!scope.ok())
            return FALSE;
        RECT shape = scope.toPixel(RECT{left, top, right, bottom});
        // The extents are only the box around the drawable region. They keep the masks small,
        // while paint goes through the region's own rectangles.
        const pixman_box32_t* extents = pixman_region32_extents(&scope.drawable);
        RECT bounds{std::max<LONG>(shape.left, extents->x1), std::max<LONG>(shape.top, extents->y1),
                    std::min<LONG>(shape.right, extents->x2),
                    std::min<LONG>(shape.bottom, extents->y2)};
        // An ellipse wholly outside the drawable area is a success with nothing to paint.
        if (isEmptyRect(bounds))
            return TRUE;
        SPen pen = currentPen(scope.dc());
        COLORREF fillColour;
        // A brush that yields no colour leaves the inside untouched, and the outline is still
        // drawn.
        if (brushColour(scope.dc().brush, fillColour)) {
            SEllipseMask inside(bounds, shape, 0);
            inside.paint(scope, bounds, toPixelColour(fillColour));
        }
        if (pen.style != PS_NULL) {
            // Drawn after the fill, which covers the whole shape, so the pen lies on top along the
            // rim.
            SEllipseMask outline(bounds, shape, pen.width);
            outline.paint(scope, bounds, toPixelColour(pen.colour));
        }
        return TRUE;
    });
}

}  // namespace win32ui
