// med/frame/picture_rotation.cpp: the rotate commands' arithmetic.
#include "med/frame/picture_rotation.h"

#include <cmath>

namespace med {

namespace {

constexpr double kSnapTolerance = 0.1;

}  // namespace

double addPictureRotation(double rotation, double delta) {
    const double quarterTurn = std::acos(0.0);
    const double halfTurn = 2 * quarterTurn;
    double result = rotation + delta;
    while (result > halfTurn)
        result -= 2 * halfTurn;
    while (result <= -halfTurn)
        result += 2 * halfTurn;
    // Only 0, pi/2 and pi snap; values near -pi/2 stay as they are.
    if (std::fabs(result) < kSnapTolerance)
        result = 0;
    if (std::fabs(result - quarterTurn) < kSnapTolerance)
        result = quarterTurn;
    if (std::fabs(result - halfTurn) < kSnapTolerance)
        result = halfTurn;
    return result;
}

}  // namespace med
