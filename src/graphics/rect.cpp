// graphics/rect.cpp: rectangle and margin operations.
#include "graphics/rect.h"

#include <algorithm>
#include <cmath>

#include "graphics/pixel_values.h"

namespace graphics {

bool SMargins::isZero() const {
    return std::fabs(top) < 0.001 && std::fabs(left) < 0.001 && std::fabs(right) < 0.001 &&
           std::fabs(bottom) < 0.001;
}

// The factors share out the space the fixed margins leave. Width 100 with left and right 10 leaves
// 80; a leftFactor of 0.5 makes the left margin 10 + 40 = 50.
SMargins SMargins::resolve(double width, double height) const {
    const double freeWidth = width - left - right;
    const double freeHeight = height - top - bottom;
    return SMargins(left + freeWidth * leftFactor, top + freeHeight * topFactor,
                    right + freeWidth * rightFactor, bottom + freeHeight * bottomFactor);
}

void SRect::setCenterSize(const SPoint& center, const SPoint& size) {
    x = center.x - size.x / 2;
    y = center.y - size.y / 2;
    width = size.x;
    height = size.y;
}

// The corners are not sorted: x2 below x1 gives a negative width.
void SRect::setCorners(double x1, double y1, double x2, double y2) {
    x = x1;
    y = y1;
    width = x2 - x1;
    height = y2 - y1;
}

void SRect::setCenter(const SPoint& center) {
    x = center.x - width / 2;
    y = center.y - height / 2;
}

void SRect::offset(double dx, double dy) {
    x += dx;
    y += dy;
}

// 0 is the origin, 1 the opposite corner, and any other value the centre.
SPoint SRect::getAnchorPoint(int anchor) const {
    if (anchor == 0)
        return getOrigin();
    if (anchor == 1)
        return {x + width, y + height};
    return getCenter();
}

wxRect SRect::getPixelCover() const {
    // The extra pixel covers a fractional end: x 2.5 and width 3 reach 5.5, so the cover starts at
    // 2 and is 4 wide. A zero width still covers one pixel.
    return wxRect(floorToPixel(x), floorToPixel(y), floorToPixel(width) + 1,
                  floorToPixel(height) + 1);
}

wxRect SRect::toWxRect() const {
    return wxRect(truncateToPixel(x), truncateToPixel(y), truncateToPixel(width),
                  truncateToPixel(height));
}

bool SRect::containsRect(const SRect& other) const {
    // Two opposite corners are enough, as both rectangles are parallel to the axes.
    return containsXY(other.x, other.y) &&
           containsXY(other.x + other.width, other.y + other.height);
}

bool SRect::intersects(const SRect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const double w = std::min(x + width, other.x + other.width) - left;
    const double h = std::min(y + height, other.y + other.height) - top;
    // Rectangles that only share an edge do not intersect: 0 to 10 and 10 to 20 overlap by 0.
    return w > 0 && h > 0;
}

// An empty rectangle counts like any other: all zero united with a 10 x 10 one at (50, 50) gives
// 60 x 60 at the origin.
void SRect::unite(const SRect& other) {
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    const double right = std::max(x + width, other.x + other.width);
    const double bottom = std::max(y + height, other.y + other.height);
    setCorners(left, top, right, bottom);
}

SRect SRect::deflate(const SMargins& margins) const {
    return SRect(x + margins.left, y + margins.top, width - margins.left - margins.right,
                 height - margins.top - margins.bottom);
}

// The comparison is strict, so a tolerance of 0 fails even for equal rectangles.
bool SRect::isNear(const SRect& other, double tolerance) const {
    return std::fabs(x - other.x) < tolerance && std::fabs(y - other.y) < tolerance &&
           std::fabs(width - other.width) < tolerance &&
           std::fabs(height - other.height) < tolerance;
}

}  // namespace graphics
