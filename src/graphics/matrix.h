// graphics/matrix.h: 4x4 transformation matrices. A point is the row vector
// (x, y, 1, 1) multiplied from the left, so the translation sits in the last
// row and in a product the left factor acts first. The builders keep the
// matrices 2-D affine.
#pragma once

#include "graphics/point.h"
#include "graphics/rect.h"
#include "graphics/rect_points.h"
#include "graphics_export.h"

namespace graphics {

/// Sixteen doubles, element (row i, column j) at 4i + j. Plain value; no
/// operation allocates. Any thread.
struct GRAPHICS_EXPORT SMatrix {
    double m[16] = {};

    /// All zero.
    SMatrix() = default;
    /// Sixteen values taken column by column (m[0], m[4], m[8], m[12], m[1], ...).
    SMatrix(double a0, double a1, double a2, double a3, double a4, double a5, double a6, double a7,
            double a8, double a9, double a10, double a11, double a12, double a13, double a14,
            double a15);

    static SMatrix zero() { return SMatrix(); }
    static SMatrix identity();
    /// Radians; positive turns clockwise on screen (y downwards).
    static SMatrix makeRotation(double radians);
    static SMatrix makeScale(double sx, double sy);
    static SMatrix makeTranslation(double tx, double ty);
    static SMatrix makeTranslationTo(const SPoint& to) { return makeTranslation(to.x, to.y); }
    /// The product b * a: points go through b first, then a.
    static SMatrix multiply(const SMatrix& a, const SMatrix& b);

    double getScaleX() const { return m[0]; }
    double getScaleY() const { return m[5]; }

    /// The inverse, each element rounded to single precision (as the stored
    /// documents were made with); the zero matrix when singular (|det| <
    /// 0.0001).
    SMatrix inverse() const;
    /// The same into `out`; false when singular.
    bool invertInto(SMatrix& out) const;
    double determinant() const;

    SPoint transformPoint(const SPoint& point) const {
        return {m[0] * point.x + m[4] * point.y + m[8] + m[12],
                m[1] * point.x + m[5] * point.y + m[9] + m[13]};
    }
    /// Without the translation of the last row: for directions and sizes.
    SPoint transformPoint2(const SPoint& point) const {
        return {m[0] * point.x + m[4] * point.y + m[8], m[1] * point.x + m[5] * point.y + m[9]};
    }
    /// The rectangle between the images of the origin and the far corner:
    /// no bounding box under rotation, negative extents under mirroring.
    SRect transformRect(const SRect& rect) const;
    /// The first `count` points transformed; the result counts 9.
    SRectPoints transformRectPoints(const SRectPoints& points) const;
};

}  // namespace graphics
