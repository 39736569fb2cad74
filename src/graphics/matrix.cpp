// graphics/matrix.cpp: matrix products and the adjugate inverse.
#include "graphics/matrix.h"

#include <algorithm>
#include <cmath>

namespace graphics {
namespace {

// The 3x3 minor without row `row` and column `column`, its elements rounded
// to float and its products summed in extended precision.
long double minor3(const double* m, int row, int column) {
    float e[9];
    int n = 0;
    // Skipping one row and one column leaves exactly nine elements, in row order; for row 0 and
    // column 0 they are m[5], m[6], m[7], m[9] and so on to m[15].
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (i != row && j != column)
                e[n++] = static_cast<float>(m[4 * i + j]);
    const long double a = e[0], b = e[1], c = e[2], d = e[3], f = e[4], g = e[5], h = e[6],
                      k = e[7], l = e[8];
    return a * (f * l - g * k) - b * (d * l - g * h) + c * (d * k - f * h);
}

}  // namespace

SMatrix::SMatrix(double a0, double a1, double a2, double a3, double a4, double a5, double a6,
                 double a7, double a8, double a9, double a10, double a11, double a12, double a13,
                 double a14, double a15) {
    const double columns[16] = {a0, a1, a2,  a3,  a4,  a5,  a6,  a7,
                                a8, a9, a10, a11, a12, a13, a14, a15};
    // i % 4 is the row and i / 4 the column, so a1 lands in m[4] and a4 in m[1]; a translation is
    // therefore passed as a3 and a7, which reach m[12] and m[13].
    for (int i = 0; i < 16; ++i)
        m[(i % 4) * 4 + i / 4] = columns[i];
}

SMatrix SMatrix::identity() {
    SMatrix result;
    result.m[0] = result.m[5] = result.m[10] = result.m[15] = 1;
    return result;
}

SMatrix SMatrix::makeRotation(double radians) {
    SMatrix result = identity();
    result.m[0] = std::cos(radians);
    // Points are row vectors, so m[4] is the share of y in the new x; a quarter turn takes (1, 0)
    // to (0, 1), which is downwards on screen.
    result.m[4] = -std::sin(radians);
    result.m[1] = std::sin(radians);
    result.m[5] = std::cos(radians);
    return result;
}

SMatrix SMatrix::makeScale(double sx, double sy) {
    SMatrix result = identity();
    result.m[0] = sx;
    result.m[5] = sy;
    return result;
}

SMatrix SMatrix::makeTranslation(double tx, double ty) {
    SMatrix result = identity();
    result.m[12] = tx;
    result.m[13] = ty;
    return result;
}

SMatrix SMatrix::multiply(const SMatrix& a, const SMatrix& b) {
    SMatrix result;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double sum = 0;
            // b supplies the rows and so stands on the left, which is why it acts on a point
            // first.
            for (int k = 0; k < 4; ++k)
                sum += b.m[4 * i + k] * a.m[4 * k + j];
            result.m[4 * i + j] = sum;
        }
    return result;
}

double SMatrix::determinant() const {
    long double det = 0;
    // Expansion along the first row, with signs alternating from plus.
    for (int j = 0; j < 4; ++j)
        det += (j % 2 ? -1.0L : 1.0L) * m[j] * minor3(m, 0, j);
    return static_cast<double>(det);
}

bool SMatrix::invertInto(SMatrix& out) const {
    const double det = determinant();
    // The negated comparison also turns away a NaN determinant, and out is still untouched at this
    // point. The limit is absolute: a scale of 0.005 both ways has determinant 0.000025 and counts
    // as singular.
    if (!(std::fabs(det) >= 0.0001))
        return false;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const long double cofactor = ((i + j) % 2 ? -1.0L : 1.0L) * minor3(m, i, j);
            // Row and column are swapped here, which transposes the cofactors into the adjugate.
            // out must not be this matrix itself, because later minors still read m.
            out.m[4 * j + i] = static_cast<float>(cofactor / det);
        }
    return true;
}

SMatrix SMatrix::inverse() const {
    SMatrix result;
    if (!invertInto(result))
        return SMatrix();
    return result;
}

SRect SMatrix::transformRect(const SRect& rect) const {
    const SPoint a = transformPoint({rect.x, rect.y});
    const SPoint b = transformPoint({rect.x + rect.width, rect.y + rect.height});
    SRect result;
    result.setCorners(a.x, a.y, b.x, b.y);
    return result;
}

SRectPoints SMatrix::transformRectPoints(const SRectPoints& points) const {
    SRectPoints result(9);
    // The bound protects the nine slots of the result; with fewer points, the remaining slots stay
    // as the constructor left them.
    for (int i = 0; i < std::min(points.count, int32_t(9)); ++i)
        result.setPoint(i, transformPoint(points.getPoint(i)));
    return result;
}

}  // namespace graphics
