// med/stills/strip_bitmap.h: the film-strip picture of a timeline slide: its
// picture repeated along the item, the duration label and a rounded border.
#pragma once

#include <memory>

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

#include "med_export.h"

namespace med {

/// Where the tiles of a strip go: `count` tiles of `size` side by side from x 0, their
/// top at `top` (negative when they are taller than the strip).
struct STileLayout {
    int count = 0;
    wxSize size;
    int top = 0;
};

/// The tiles of a `base`-shaped picture along a `width` x `height` strip: the base
/// fitted to the full height (or the full width when it is wider than the strip),
/// rounded; as many whole ones as fit, each widened by its share of the rest plus one
/// pixel and heightened by that share over the display's `aspectValue` plus one. None
/// when one does not fit. An `aspectValue` of 0 takes the base's own shape.
MED_EXPORT STileLayout stripTileLayout(const wxSize& base, int width, int height,
                                       double aspectValue);

/// A new `width` x `height` bitmap with alpha. With `base`, its tiles
/// (`stripTileLayout`), each after the first with a two-pixel black and white
/// separator at opacity 90 just left of it; then the outlined duration label
/// at (4, 4) when it fits with 8 pixels to spare; then a white outline of
/// radius 5 at opacity 60, outside which the corners are transparent. Main
/// thread.
MED_EXPORT std::unique_ptr<wxBitmap> createStripBitmap(const wxBitmap* base, int width, int height,
                                                       double duration, double aspectValue = 0);

}  // namespace med
