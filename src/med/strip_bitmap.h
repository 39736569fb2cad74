// med/strip_bitmap.h: the film-strip picture of a timeline slide: its
// picture repeated along the item, the duration label and a rounded border.
#pragma once

#include <memory>

#include <wx/bitmap.h>

#include "med_export.h"

namespace med {

/// A new `width` x `height` bitmap with alpha. With `base`, the base fitted
/// to the full height (or the full width when narrower than one tile), the
/// whole tiles widened to share the rest, side by side with a two-pixel
/// black and white separator at opacity 90; then the outlined duration label
/// at (4, 4) when it fits with 8 pixels to spare; then a white outline of
/// radius 5 at opacity 60, outside which the corners are transparent. Main
/// thread.
MED_EXPORT std::unique_ptr<wxBitmap> createStripBitmap(const wxBitmap* base, int width, int height,
                                                       double duration);

}  // namespace med
