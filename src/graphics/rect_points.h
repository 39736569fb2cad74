// graphics/rect_points.h: the nine reference points of a rectangle and the
// small polygon painters draw outlines with.
#pragma once

#include <cstdint>

#include <wx/gdicmn.h>

#include "graphics/point.h"
#include "graphics/rect.h"
#include "graphics_export.h"

namespace graphics {

struct SPolygon;

/// Points 0-3 the corners clockwise from the top left, 4 the centre, 5-8 the
/// middles of the left, top, right and bottom edges. Plain value.
struct GRAPHICS_EXPORT SRectPoints {
    double xs[9] = {};
    double ys[9] = {};
    int32_t count = 9;

    explicit SRectPoints(int32_t count = 9) : count(count) {}
    SRectPoints(const SRectPoints& other, int32_t count);
    static SRectPoints fromRect(double x, double y, double width, double height, int32_t count);
    static SRectPoints fromCenterSize(double cx, double cy, double width, double height,
                                      int32_t count);

    SPoint getPoint(int index) const { return {xs[index], ys[index]}; }
    void setPoint(int index, const SPoint& point) {
        xs[index] = point.x;
        ys[index] = point.y;
    }
    void offset(double dx, double dy);
    /// Around points 0 to 4.
    SRect getBoundingRect() const;
    /// Points 0, 1, 2, 3 and 0 again.
    void toPolygon(SPolygon& polygon) const;
};

/// Up to 20 points, as doubles and truncated to toolkit points. Plain value.
struct GRAPHICS_EXPORT SPolygon {
    static constexpr int kCapacity = 20;
    SPoint points[kCapacity];
    wxPoint intPoints[kCapacity];
    int32_t count = 0;

    /// Ignored once the capacity is reached.
    void addPoint(const SPoint& point);
    int32_t getCount() const { return count; }
    void clear() { count = 0; }
};

}  // namespace graphics
