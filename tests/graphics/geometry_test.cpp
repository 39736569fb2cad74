// Geometry values: rectangle rules, margins, reference points, and matrices
// whose inverses agree with Cairo's to single precision.
#include "graphics/matrix.h"

#include <cmath>

#include <cairo.h>
#include <gtest/gtest.h>

#include "graphics/geometry_functions.h"
#include "graphics/geometry_printers.h"
#include "graphics/point.h"
#include "graphics/rect.h"
#include "graphics/rect_points.h"

namespace graphics {
namespace {

// Pins down the numeric rules of rectangles, margins, points, polygons and matrices with small
// worked values. Most checks are exact; tolerances appear where trigonometry or single precision
// leaves a rounding error. Cairo serves as an independent reference for matrix inverses, and each
// of those is also checked by a round trip. The tests share no state and can run in any order.
TEST(SRectTest, EdgeRules) {
    const SRect r(0, 0, 10, 10);
    EXPECT_TRUE(r.contains({0, 0}));
    EXPECT_FALSE(r.contains({10, 10}));  // far corner outside
    EXPECT_FALSE(r.containsRect(r));
    EXPECT_TRUE(r.containsRect(SRect(1, 1, 5, 5)));
    struct {
        SRect other;
        bool intersects;
    } cases[] = {
        {{10, 0, 5, 5}, false},  // shares the right edge
        {{0, 10, 5, 5}, false},  // shares the bottom edge
        {{5, 5, 0, 5}, false},   // zero width
        {{9, 9, 5, 5}, true},   {{-5, -5, 6, 6}, true},
    };
    // Tests the member and the free function with the operands swapped, so both must agree and the
    // order must not matter.
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(r.intersects(cases[i].other), cases[i].intersects) << i;
        EXPECT_EQ(rectanglesIntersect(cases[i].other, r), cases[i].intersects) << i;
    }
}

TEST(SRectTest, UniteDeflateAndPixelCover) {
    SRect r(5, 5, 10, 10);
    r.unite(SRect());  // an all-zero rectangle pulls in the origin
    EXPECT_EQ(r, SRect(0, 0, 15, 15));
    // Left and top move the corner, and both sides reduce the size: 100 - 1 - 3 = 96 and 50 - 2 -
    // 4 = 44.
    EXPECT_EQ(SRect(0, 0, 100, 50).deflate(SMargins(1, 2, 3, 4)), SRect(1, 2, 96, 44));
    EXPECT_EQ(SRect(0.5, 0.5, 2.0, 2.0).getPixelCover(), wxRect(0, 0, 3, 3));
    // Conversion cuts towards zero, so -1.5 becomes -1, unlike the pixel cover, which rounds down.
    EXPECT_EQ(SRect(-1.5, 2.7, 3.9, 4.2).toWxRect(), wxRect(-1, 2, 3, 4));
    // Anchor numbers differ from the indices in SRectPoints: here 1 is the far corner and 7 the
    // centre, there they are 2 and 4.
    EXPECT_EQ(SRect(0, 0, 10, 20).getAnchorPoint(1), SPoint(10, 20));
    EXPECT_EQ(SRect(0, 0, 10, 20).getAnchorPoint(7), SPoint(5, 10));
}

// Values a stored document may hold become pixels clamped to plus or minus 2^21
// (converting them to int as they stand is undefined).
TEST(SRectTest, OutOfRangeValuesBecomeClampedPixels) {
    const double nan = std::nan(""), inf = HUGE_VAL, far = 1 << 21;
    const struct {
        double value;
        int pixel;
    } cases[] = {{nan, 0},           {inf, int(far)}, {-inf, -int(far)},  {1e32, int(far)},
                 {-1e32, -int(far)}, {-0.0, 0},       {2.5e31, int(far)}, {-2.5, -3}};
    for (const auto& c : cases) {
        // The position is rounded down and the size is one more than the rounded value: -2.5 gives
        // position -3 and size -2.
        const wxRect cover = SRect(c.value, c.value, c.value, c.value).getPixelCover();
        EXPECT_EQ(cover, wxRect(c.pixel, c.pixel, c.pixel + 1, c.pixel + 1)) << c.value;
        // Only -2.5 separates cutting from rounding down; the other cases give the same pixel
        // either way.
        const int truncated = c.value == -2.5 ? -2 : c.pixel;
        EXPECT_EQ(SRect(c.value, c.value, c.value, c.value).toWxRect(),
                  wxRect(truncated, truncated, truncated, truncated))
            << c.value;
        EXPECT_EQ(SPoint(c.value, c.value).toPoint(), wxPoint(truncated, truncated)) << c.value;
    }
}

TEST(SMarginsTest, ArgumentOrderAndResolve) {
    const SMargins m(1, 2, 3, 4);
    EXPECT_EQ(m.top, 2);
    EXPECT_EQ(m.left, 1);
    EXPECT_EQ(m.right, 3);
    EXPECT_EQ(m.bottom, 4);
    SMargins factors(10, 10, 10, 10);
    // A factor replaces the fixed margin by a share of the size, 0.5 * 100 = 50, while the right
    // margin keeps its 10. The resolved copy has its factor cleared.
    factors.leftFactor = 0.5;
    const SMargins resolved = factors.resolve(100, 100);
    EXPECT_EQ(resolved.left, 50);
    EXPECT_EQ(resolved.right, 10);
    EXPECT_EQ(resolved.leftFactor, 0);
    // The zero test has a small tolerance, so 0.0005 counts as no margin.
    EXPECT_TRUE(SMargins(0.0005, 0, 0, 0).isZero());
}

TEST(SPointTest, VectorOperations) {
    // A vector this short has no usable direction and becomes zero, not a unit vector.
    EXPECT_EQ(SPoint(0.00001, 0).normalized(), SPoint(0, 0));
    const SPoint p = SPoint(1, 0).perpendicular();
    // The tiny remainder is the floating-point cosine of π/2, so an exact comparison with 0 would
    // fail.
    EXPECT_NEAR(p.x, 6.1e-17, 1e-17);
    EXPECT_EQ(p.y, 1);
    EXPECT_EQ(SPoint(400, 100).fitInto({200, 200}), SPoint(200, 50));
    // The box comes first here, whereas fitInto takes it as the argument. The smaller ratio, 200 /
    // 400, decides in both.
    EXPECT_EQ(fitSize({200, 200}, {400, 100}), SPoint(200, 50));
    EXPECT_EQ(SPoint(-1.5, 2.5).toPoint(), wxPoint(-1, 2));
}

TEST(SRectPointsTest, PointsPolygonAndBoundingBox) {
    // Nine points are the four corners in order, the centre, then the midpoints of the left, top,
    // right and bottom edges.
    const SRectPoints points = SRectPoints::fromRect(0, 0, 10, 20, 9);
    const SPoint expected[9] = {{0, 0},  {10, 0}, {10, 20}, {0, 20}, {5, 10},
                                {0, 10}, {5, 0},  {10, 10}, {5, 20}};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(points.getPoint(i), expected[i]) << i;
    SPolygon polygon;
    points.toPolygon(polygon);
    // The four corners plus the first one again, which closes the outline.
    ASSERT_EQ(polygon.getCount(), 5);
    EXPECT_EQ(polygon.intPoints[4], wxPoint(0, 0));
    EXPECT_EQ(points.getBoundingRect(), SRect(0, 0, 10, 20));
    for (int i = 0; i < 30; ++i)  // capacity 20, never exceeded
        polygon.addPoint({1, 1});
    EXPECT_EQ(polygon.getCount(), SPolygon::kCapacity);
}

TEST(SMatrixTest, TransformsAndProducts) {
    const SMatrix quarter = SMatrix::makeRotation(M_PI / 2);
    const SRect turned = quarter.transformRect(SRect(0, 0, 10, 5));
    // The corner (10, 5) turns to (-5, 10) while the origin stays, so the width becomes negative.
    // Code that needs a normal rectangle must not rely on this result.
    EXPECT_NEAR(turned.width, -5, 1e-9);  // two corners, no bounding box
    EXPECT_NEAR(turned.height, 10, 1e-9);

    const SRectPoints four = SMatrix::makeTranslation(1, 2).transformRectPoints(
        SRectPoints(SRectPoints::fromRect(0, 0, 2, 2, 9), 4));
    // The source holds only four points, yet the result reports nine; those beyond the fourth stay
    // at zero.
    EXPECT_EQ(four.count, 9);
    EXPECT_EQ(four.getPoint(3), SPoint(1, 4));
    for (int i = 4; i < 9; ++i)
        EXPECT_EQ(four.getPoint(i), SPoint(0, 0)) << i;

    // The left factor acts first.
    const SMatrix scaleThenMove =
        SMatrix::multiply(SMatrix::makeTranslation(10, 0), SMatrix::makeScale(2, 2));
    // The point is scaled to (2, 2) and then moved to (12, 2); moving before scaling would give
    // (22, 2).
    EXPECT_EQ(scaleThenMove.transformPoint({1, 1}), SPoint(12, 2));
    // This variant leaves out the translation, as suits directions and distances.
    EXPECT_EQ(SMatrix::makeTranslation(5, 5).transformPoint2({1, 1}), SPoint(1, 1));
    // Column-by-column constructor.
    const SMatrix columns(1, 0, 0, 7, 0, 1, 0, 8, 0, 0, 1, 0, 0, 0, 0, 1);
    EXPECT_EQ(columns.transformPoint({0, 0}), SPoint(7, 8));
}

TEST(SMatrixTest, InverseRulesAndSinglePrecision) {
    SMatrix nearlySingular = SMatrix::makeScale(0.00005, 1);
    SMatrix out;
    EXPECT_FALSE(nearlySingular.invertInto(out));
    // Unlike invertInto, inverse() reports failure only through an all-zero matrix, which would
    // send every point to the origin.
    const SMatrix zero = nearlySingular.inverse();
    for (double v : zero.m)
        EXPECT_EQ(v, 0);
    const SMatrix identity = SMatrix::identity().inverse();
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(identity.m[i], SMatrix::identity().m[i]) << i;
    // The result is rounded to float and widened again, so it differs from 1.0 / 3 in double.
    EXPECT_EQ(SMatrix::makeScale(3, 3).inverse().m[0], double(1.0f / 3.0f));
}

// Affine matrices of every kind the painters build, against cairo's inverse.
TEST(SMatrixTest, InverseAgreesWithCairo) {
    const SMatrix cases[] = {
        SMatrix::makeScale(3, 0.25),
        SMatrix::makeRotation(0.7),
        SMatrix::multiply(SMatrix::makeTranslation(-40.5, 12), SMatrix::makeRotation(2.1)),
        SMatrix::multiply(
            SMatrix::multiply(SMatrix::makeTranslation(300, 200), SMatrix::makeRotation(-1.3)),
            SMatrix::makeScale(-2.5, 11.8)),
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SMatrix& m = cases[i];
        cairo_matrix_t c;
        // Cairo's six values sit at indices 0, 1, 4, 5, 12 and 13, with the translation in the
        // last two.
        cairo_matrix_init(&c, m.m[0], m.m[1], m.m[4], m.m[5], m.m[12], m.m[13]);
        ASSERT_EQ(cairo_matrix_invert(&c), CAIRO_STATUS_SUCCESS) << i;
        const SMatrix inverse = m.inverse();
        const double expected[6] = {c.xx, c.yx, c.xy, c.yy, c.x0, c.y0};
        const double actual[6] = {inverse.m[0], inverse.m[1],  inverse.m[4],
                                  inverse.m[5], inverse.m[12], inverse.m[13]};
        // The tolerance is relative for values above 1 and absolute below, so entries near zero do
        // not demand impossible precision.
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(actual[k], expected[k], 1e-6 * std::max(1.0, std::fabs(expected[k])))
                << i << "/" << k;
        EXPECT_EQ(inverse.m[10], 1) << i;
        EXPECT_EQ(inverse.m[15], 1) << i;
        // Round trip through the inverse.
        const SPoint back = inverse.transformPoint(m.transformPoint({17, -3}));
        EXPECT_NEAR(back.x, 17, 1e-3) << i;
        EXPECT_NEAR(back.y, -3, 1e-3) << i;
    }
}

TEST(GeometryFunctionsTest, RoundingAndTests) {
    // Halves go up, towards positive infinity: -0.5 gives 0 and 2.5 gives 3.
    EXPECT_EQ(roundToNearest(-0.5), 0);
    EXPECT_EQ(roundToNearest(2.5), 3);
    // The tolerance acts as a total width, half on each side: with 4, a point 2 left of the edge
    // is near and one 3 left is not.
    EXPECT_TRUE(isPointNearRect(SRect(10, 10, 10, 10), {8, 15}, 4));
    EXPECT_FALSE(isPointNearRect(SRect(10, 10, 10, 10), {7, 15}, 4));
    // The sizes act as diameters: two circles of 10 meet at distance 10, and merely touching is no
    // overlap.
    EXPECT_TRUE(circlesOverlap({0, 0}, 10, {9, 0}, 10));
    EXPECT_FALSE(circlesOverlap({0, 0}, 10, {10, 0}, 10));
    EXPECT_FALSE(isNearlyEqual(1, 1.1, 0.1 - 1e-12));
    EXPECT_NEAR(radiansToDegrees(degreesToRadians(33)), 33, 1e-12);
}

}  // namespace
}  // namespace graphics
