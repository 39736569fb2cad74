// peru/gui/scan_row_blenders.h: writing rows of a 32-bit image scan into a
// 32-bit pixel buffer, copied or blended with an overall opacity.
#pragma once

#include <cstdint>

#include "peru_gui_export.h"

namespace peru::gui {

class IImageScan;

/// The common contract of the row writers below: for each of `height` rows
/// they advance `scan` (false as soon as it has no further row; rows written
/// up to then stay written), take its row from pixel `firstColumn` on and
/// write `width` pixels at `dest`, then move `dest` on by `destStride` bytes.
/// Pixels are 32-bit, alpha in the top byte, the three colour bytes below it
/// treated alike. `opacity` is clamped to [0, 1] (NaN: 0). The caller keeps
/// `firstColumn + width` inside the scan's rows and the rectangle inside
/// `dest`. Exceptions of the scan pass through.

/// The copy when `copyAllowed` and the opacity is exactly 1; otherwise the
/// blend over an opaque destination or over one with alpha.
PERU_GUI_EXPORT bool blendScanRows(uint8_t* dest, int32_t destStride, IImageScan& scan,
                                   int32_t firstColumn, int32_t width, int32_t height,
                                   double opacity, bool destOpaque, bool copyAllowed);

/// Copies the source bytes unchanged, alpha included.
PERU_GUI_EXPORT bool copyScanRows(uint8_t* dest, int32_t destStride, IImageScan& scan,
                                  int32_t firstColumn, int32_t width, int32_t height);

/// Source over an opaque destination; the result alpha is 255.
PERU_GUI_EXPORT bool blendScanRowsOverOpaque(uint8_t* dest, int32_t destStride, IImageScan& scan,
                                             int32_t firstColumn, int32_t width, int32_t height,
                                             double opacity);

/// Source over a destination with its own alpha.
PERU_GUI_EXPORT bool blendScanRowsOverAlpha(uint8_t* dest, int32_t destStride, IImageScan& scan,
                                            int32_t firstColumn, int32_t width, int32_t height,
                                            double opacity);

}  // namespace peru::gui
