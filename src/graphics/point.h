// graphics/point.h: the point of the graphics layer, in document units; the
// same type carries sizes (x = width, y = height) and vectors.
#pragma once

#include <wx/gdicmn.h>

#include "graphics_export.h"

namespace graphics {

/// Plain value, copied freely; no operation allocates. Any thread.
struct GRAPHICS_EXPORT SPoint {
    double x = 0;
    double y = 0;

    SPoint() = default;
    SPoint(double x, double y) : x(x), y(y) {}
    static SPoint fromSize(const wxSize& size);
    /// (x1 - x2, y1 - y2).
    static SPoint fromDifference(double x1, double y1, double x2, double y2);

    /// Both values truncated toward zero, clamped as `truncateToPixel` does.
    wxSize toSize() const;
    wxPoint toPoint() const;

    SPoint add(const SPoint& other) const { return {x + other.x, y + other.y}; }
    SPoint subtract(const SPoint& other) const { return {x - other.x, y - other.y}; }
    SPoint multiply(const SPoint& other) const { return {x * other.x, y * other.y}; }
    SPoint divide(const SPoint& other) const { return {x / other.x, y / other.y}; }
    SPoint addScalar(double value) const { return {x + value, y + value}; }
    SPoint subtractScalar(double value) const { return {x - value, y - value}; }
    SPoint multiplyScalar(double value) const { return {x * value, y * value}; }
    SPoint divideScalar(double value) const { return {x / value, y / value}; }
    SPoint negate() const { return {-x, -y}; }
    SPoint floor() const;

    double length() const;
    /// The point divided by its length; (0, 0) for a length below 0.0001.
    SPoint normalized() const;
    /// Turned by a quarter turn: (-y, x) up to rounding.
    SPoint perpendicular() const;
    /// Both differences below 0.001.
    bool isNear(const SPoint& other) const;
    SPoint minimum(const SPoint& other) const;
    SPoint maximum(const SPoint& other) const;
    /// This size scaled to fit `target`, keeping its aspect ratio.
    SPoint fitInto(const SPoint& target) const;
    double getX() const { return x; }
};

GRAPHICS_EXPORT double length(SPoint point);
GRAPHICS_EXPORT SPoint normalized(SPoint point);

/// |x| < epsilon.
GRAPHICS_EXPORT bool isNearlyZero(double x, double epsilon);

}  // namespace graphics
