// graphics/geometry_functions.h: rounding, angles, fitted sizes and the
// geometric tests elements are compared with.
#pragma once

#include "graphics/point.h"
#include "graphics/rect.h"
#include "graphics_export.h"

namespace graphics {

/// floor(x + 0.5).
GRAPHICS_EXPORT double roundToNearest(double x);
GRAPHICS_EXPORT double degreesToRadians(double degrees);
GRAPHICS_EXPORT double radiansToDegrees(double radians);
/// |a - b| < epsilon.
GRAPHICS_EXPORT bool isNearlyEqual(double a, double b, double epsilon);
/// `size` scaled to fit `bounds`, keeping its aspect ratio.
GRAPHICS_EXPORT SPoint fitSize(const SPoint& bounds, const SPoint& size);
GRAPHICS_EXPORT bool rectanglesIntersect(const SRect& a, const SRect& b);
/// Inside the rectangle grown by tolerance / 2 on each side.
GRAPHICS_EXPORT bool isPointNearRect(const SRect& rect, const SPoint& point, double tolerance);
/// The centres closer than the sum of the radii.
GRAPHICS_EXPORT bool circlesOverlap(const SPoint& center1, double diameter1, const SPoint& center2,
                                    double diameter2);

}  // namespace graphics
