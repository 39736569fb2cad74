// graphics/rect.h: the rectangle of the graphics layer and the margins that
// shrink it, in document units.
#pragma once

#include <wx/gdicmn.h>

#include "graphics/point.h"
#include "graphics_export.h"

namespace graphics {

/// Four margins and, for each, a factor of the free extent that `resolve`
/// adds. Plain value; any thread.
struct GRAPHICS_EXPORT SMargins {
    double top = 0;
    double left = 0;
    double right = 0;
    double bottom = 0;
    double topFactor = 0;
    double leftFactor = 0;
    double rightFactor = 0;
    double bottomFactor = 0;

    SMargins() = default;
    /// Note the argument order: left, top, right, bottom.
    SMargins(double left, double top, double right, double bottom)
        : top(top), left(left), right(right), bottom(bottom) {}

    /// All four margins below 0.001 in magnitude; the factors do not count.
    bool isZero() const;
    /// Absolute margins for a box of the size, factors 0.
    SMargins resolve(double width, double height) const;
};

/// Origin and extents; nothing keeps the extents positive. Plain value; no
/// operation allocates. Any thread.
struct GRAPHICS_EXPORT SRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    SRect() = default;
    /// Also from integers (one constructor, so mixed arguments stay plain).
    SRect(double x, double y, double width, double height)
        : x(x), y(y), width(width), height(height) {}

    void setCenterSize(const SPoint& center, const SPoint& size);
    void setCorners(double x1, double y1, double x2, double y2);
    void setCenter(const SPoint& center);
    void offset(double dx, double dy);

    SPoint getOrigin() const { return {x, y}; }
    SPoint getSize() const { return {width, height}; }
    SPoint getCenter() const { return {x + width / 2, y + height / 2}; }
    /// 0: origin, 1: far corner, any other: centre.
    SPoint getAnchorPoint(int anchor) const;
    /// The integer rectangle that surely covers this one; values beyond any picture
    /// (NaN, infinities) are clamped as `floorToPixel` does.
    wxRect getPixelCover() const;
    /// Each value truncated toward zero, clamped as `truncateToPixel` does.
    wxRect toWxRect() const;

    /// Left and top edges inside, right and bottom outside.
    bool contains(const SPoint& point) const { return containsXY(point.x, point.y); }
    bool containsXY(double px, double py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    /// Both the origin and the far corner of `other` inside: a rectangle does
    /// not contain itself.
    bool containsRect(const SRect& other) const;
    /// The overlap has a positive width and height; touching is not enough.
    bool intersects(const SRect& other) const;
    /// Becomes the smallest rectangle holding both (an all-zero rectangle
    /// pulls in the origin).
    void unite(const SRect& other);
    /// Shrunk by the four margins; factors not applied.
    SRect deflate(const SMargins& margins) const;
    bool isNear(const SRect& other, double tolerance) const;
    bool isNearlyEqual(const SRect& other) const { return isNear(other, 0.001); }
};

}  // namespace graphics
