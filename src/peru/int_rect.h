// peru/int_rect.h: integer rectangles and the two operations the painters
// use on them.
#pragma once

#include <cstdint>

#include "peru_export.h"

namespace peru {

/// Covers the columns x to x + width - 1 and the rows y to y + height - 1.
struct SIntRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

/// True when the rectangles share at least one cell.
PERU_EXPORT bool rectsOverlap(const SIntRect& a, const SIntRect& b);

/// The common part; all fields 0 when there is none.
PERU_EXPORT SIntRect intersectRects(const SIntRect& a, const SIntRect& b);

}  // namespace peru
