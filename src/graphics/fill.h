// graphics/fill.h: background fills (gradients, checkerboard, bitmap) and
// their painter.
#pragma once

#include <cstdint>

#include <wx/bitmap.h>
#include <wx/colour.h>

#include "graphics/rect.h"
#include "graphics_export.h"

class wxDC;

namespace graphics {

/// Kinds: 0 linear gradient downwards, 1 checkerboard of 8-pixel squares,
/// 2 two-band gradient, 3 bitmap. Holds toolkit objects: main thread only.
struct GRAPHICS_EXPORT SFill {
    wxColour startColour;
    wxColour endColour;
    bool ok = false;
    int32_t kind = 0;
    wxBitmap bitmap;

    SFill() = default;
    explicit SFill(const wxBitmap& bitmap) : ok(true), kind(3), bitmap(bitmap) {}
    SFill(const wxColour& start, const wxColour& end, int32_t kind)
        : startColour(start), endColour(end), ok(true), kind(kind) {}
};

/// Paints the fill into the rectangle; kind 3 and unknown kinds paint nothing.
GRAPHICS_EXPORT void paintFill(wxDC& dc, const SFill& fill, const SRect& rect);
/// Red, green and blue times the factor, truncated and kept in 0..255;
/// opaque.
GRAPHICS_EXPORT wxColour scaleColour(const wxColour& colour, double factor);

}  // namespace graphics
