// graphics/rect_points.cpp: reference points and polygons.
#include "graphics/rect_points.h"

#include <algorithm>

namespace graphics {

// Derives nine reference points from a rectangle, moves them, measures them and copies their
// outline into a fixed-size polygon. The bounding box and the outline read slots 0 to 4 whatever
// `count` says; `offset` stops at it.
SRectPoints::SRectPoints(const SRectPoints& other, int32_t count) : SRectPoints(other) {
    this->count = count;
}

SRectPoints SRectPoints::fromRect(double x, double y, double width, double height, int32_t count) {
    SRectPoints points(count);
    const double r = x + width, b = y + height, cx = x + width / 2, cy = y + height / 2;
    // For x 10, y 0, width 20 and height 8, slot 6 is (20, 0), the middle of the top edge.
    const double xs[9] = {x, r, r, x, cx, x, cx, r, cx};
    const double ys[9] = {y, y, b, b, cy, cy, y, cy, b};
    std::copy(xs, xs + 9, points.xs);
    std::copy(ys, ys + 9, points.ys);
    return points;
}

SRectPoints SRectPoints::fromCenterSize(double cx, double cy, double width, double height,
                                        int32_t count) {
    return fromRect(cx - width / 2, cy - height / 2, width, height, count);
}

void SRectPoints::offset(double dx, double dy) {
    // The cap of 9 keeps a larger `count` inside the arrays.
    for (int i = 0; i < std::min(count, int32_t(9)); ++i) {
        xs[i] += dx;
        ys[i] += dy;
    }
}

SRect SRectPoints::getBoundingRect() const {
    // A negative width still gives a positive extent: x 10 with width -4 has corners at 10 and 6,
    // so the box starts at 6 and is 4 wide.
    double minX = xs[0], maxX = xs[0], minY = ys[0], maxY = ys[0];
    for (int i = 1; i <= 4; ++i) {
        minX = std::min(minX, xs[i]);
        maxX = std::max(maxX, xs[i]);
        minY = std::min(minY, ys[i]);
        maxY = std::max(maxY, ys[i]);
    }
    return SRect(minX, minY, maxX - minX, maxY - minY);
}

void SRectPoints::toPolygon(SPolygon& polygon) const {
    polygon.clear();
    for (int i : {0, 1, 2, 3, 0})
        polygon.addPoint(getPoint(i));
}

void SPolygon::addPoint(const SPoint& point) {
    if (count >= kCapacity)
        return;
    points[count] = point;
    intPoints[count] = point.toPoint();
    ++count;
}

}  // namespace graphics
