// graphics/point.cpp: the point operations that need the maths library.
#include "graphics/point.h"

#include <algorithm>
#include <cmath>

#include "graphics/pixel_values.h"

namespace graphics {

SPoint SPoint::fromSize(const wxSize& size) { return {double(size.x), double(size.y)}; }

SPoint SPoint::fromDifference(double x1, double y1, double x2, double y2) {
    return {x1 - x2, y1 - y2};
}

wxSize SPoint::toSize() const { return wxSize(truncateToPixel(x), truncateToPixel(y)); }

wxPoint SPoint::toPoint() const { return wxPoint(truncateToPixel(x), truncateToPixel(y)); }

SPoint SPoint::floor() const { return {std::floor(x), std::floor(y)}; }

double SPoint::length() const { return std::sqrt(x * x + y * y); }

SPoint SPoint::normalized() const {
    const double l = length();
    // Keeps a near-zero vector from being divided by its tiny length; (3, 4) has length 5 and
    // gives (0.6, 0.8).
    if (std::fabs(l) < 0.0001)
        return {};
    return {x / l, y / l};
}

SPoint SPoint::perpendicular() const {
    // The computed cosine is tiny but not exactly 0, so compare results with isNear, not for
    // equality.
    const double c = std::cos(M_PI / 2), s = std::sin(M_PI / 2);
    return {x * c - y * s, y * c + x * s};
}

bool SPoint::isNear(const SPoint& other) const {
    return std::fabs(x - other.x) < 0.001 && std::fabs(y - other.y) < 0.001;
}

SPoint SPoint::minimum(const SPoint& other) const {
    return {std::min(x, other.x), std::min(y, other.y)};
}

SPoint SPoint::maximum(const SPoint& other) const {
    return {std::max(x, other.x), std::max(y, other.y)};
}

SPoint SPoint::fitInto(const SPoint& target) const {
    // The smaller ratio keeps both sides inside: 200 x 100 into 100 x 100 takes 0.5 and gives 100
    // x 50. Smaller sizes are enlarged. Both sides must be nonzero.
    return multiplyScalar(std::min(target.y / y, target.x / x));
}

double length(SPoint point) { return point.length(); }

SPoint normalized(SPoint point) { return point.normalized(); }

bool isNearlyZero(double x, double epsilon) { return std::fabs(x) < epsilon; }

}  // namespace graphics
