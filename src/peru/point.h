// peru/point.h: a position in pixels, and the helper that stores one into a
// pair of coordinate fields.
#pragma once

#include <cstdint>

namespace peru {

/// x and y in pixels, in the coordinates of whatever holds the point.
struct CPoint {
    int32_t x = 0;
    int32_t y = 0;

    friend bool operator==(const CPoint& a, const CPoint& b) { return a.x == b.x && a.y == b.y; }
    friend bool operator!=(const CPoint& a, const CPoint& b) { return !(a == b); }
};

/// Stores `point` into the two coordinate fields `x` and `y`.
inline void setPointPair(int32_t& x, int32_t& y, const CPoint& point) {
    x = point.x;
    y = point.y;
}

}  // namespace peru
