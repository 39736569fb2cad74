// peru/rect.h: the toolkit's name of the integer rectangle (int_rect.h), x
// and y its top-left corner.
#pragma once

#include "peru/int_rect.h"

namespace peru {

using CRect = SIntRect;

inline bool operator==(const CRect& a, const CRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
inline bool operator!=(const CRect& a, const CRect& b) { return !(a == b); }

}  // namespace peru
