// graphics/colour_functions.h: grey colours and the alpha channels of
// bitmaps. Bitmaps are toolkit objects: main thread only.
#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>

#include "graphics_export.h"

namespace graphics {

/// All three channels red * wr + green * wg + blue * wb + 0.5, truncated and
/// kept to their low 8 bits; the given alpha.
GRAPHICS_EXPORT wxColour toGreyColour(const wxColour& colour, double wr, double wg, double wb,
                                      unsigned char alpha);
/// The grey of the effect contexts' greyscale mode (weights 0.299, 0.587,
/// 0.114), opaque.
GRAPHICS_EXPORT wxColour toGrey(const wxColour& colour);
/// A 32-bit bitmap of the size whose every pixel is (0, 0, 0, 0).
GRAPHICS_EXPORT wxBitmap createAlphaBitmap(int width, int height);
/// A new bitmap of the picture whose alpha is min(limit, red of the mask)
/// at each pixel; the two bitmaps have the same size.
GRAPHICS_EXPORT wxBitmap applyAlphaMask(const wxBitmap& picture, const wxBitmap& mask, int limit);
/// A new bitmap of the picture with the alpha of `source` (of the same size);
/// without an alpha channel in `source` the picture becomes opaque.
GRAPHICS_EXPORT wxBitmap copyAlphaChannel(const wxBitmap& picture, const wxBitmap& source);

}  // namespace graphics
