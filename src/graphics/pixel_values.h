// graphics/pixel_values.h: document values (doubles) turned into the ints that device
// contexts and wxWidgets rectangles take. A value from a stored document may be NaN,
// infinite or far out of any picture, and converting such a double to int is undefined.
#pragma once

#include <algorithm>
#include <cmath>

namespace graphics {

/// Pixel values stay within plus or minus 2^21: a position plus twice an extent (a
/// circle's box from its centre and radius) then stays within the 24.8 fixed-point
/// coordinates of Cairo, which wraps beyond plus or minus 2^23 and would show a far
/// element inside the picture. No picture comes near.
inline constexpr double kMaxPixelValue = double(1 << 21);

/// `value` clamped to plus or minus kMaxPixelValue; NaN is 0.
inline double clampToPixels(double value) {
    return std::isnan(value) ? 0.0 : std::clamp(value, -kMaxPixelValue, kMaxPixelValue);
}

/// `value` truncated toward zero, clamped.
inline int truncateToPixel(double value) { return static_cast<int>(clampToPixels(value)); }

/// `value` rounded down, clamped.
inline int floorToPixel(double value) { return static_cast<int>(std::floor(clampToPixels(value))); }

}  // namespace graphics
