// graphics/geometry_functions.cpp: small numeric and geometric functions.
#include "graphics/geometry_functions.h"

#include <algorithm>
#include <cmath>

namespace graphics {

double roundToNearest(double x) { return std::floor(x + 0.5); }
double degreesToRadians(double degrees) { return degrees * 0.017453292519943295; }
double radiansToDegrees(double radians) { return radians * 57.29577951308232; }
bool isNearlyEqual(double a, double b, double epsilon) { return std::fabs(a - b) < epsilon; }

SPoint fitSize(const SPoint& bounds, const SPoint& size) {
    return size.multiplyScalar(std::min(bounds.x / size.x, bounds.y / size.y));
}

bool rectanglesIntersect(const SRect& a, const SRect& b) { return a.intersects(b); }

bool isPointNearRect(const SRect& rect, const SPoint& point, double tolerance) {
    const double half = tolerance / 2;
    return SRect(rect.x - half, rect.y - half, rect.width + tolerance, rect.height + tolerance)
        .contains(point);
}

bool circlesOverlap(const SPoint& center1, double diameter1, const SPoint& center2,
                    double diameter2) {
    return center1.subtract(center2).length() < diameter1 / 2 + diameter2 / 2;
}

}  // namespace graphics
