// quorvane/transition_options.cpp: the editor's option names and their fallbacks.
#include "platform/moviedisc/core/transition_options.h"

#include <algorithm>
#include <cmath>

#include "platform/moviedisc/core/description.h"

namespace quorvane {

namespace {

/// A number of the description, or fallback when it is missing or not finite.
double finite(const Parameters& p, const char* name, double fallback) {
    const double v = p.number(name, fallback);
    return std::isfinite(v) ? v : fallback;
}

/// -1, 0 or 1 by the sign of a factor; values between -0.5 and 0.5 count as 0.
int sign(double v) { return v > 0.5 ? 1 : v < -0.5 ? -1 : 0; }

}  // namespace

TransitionOptions readTransitionOptions(const Parameters& p) {
    TransitionOptions o;
    o.offsetX = std::clamp(finite(p, "OffsetX", 0.5), 0.0, 1.0);
    o.offsetY = std::clamp(finite(p, "OffsetY", 0.5), 0.0, 1.0);
    o.moveX = sign(finite(p, "factorX", 1));
    o.moveY = sign(finite(p, "factorY", -1));
    if (o.moveX == 0 && o.moveY == 0)
        o.moveX = 1, o.moveY = -1;
    o.clockwise = finite(p, "factor_clockwise", 1) >= 0;
    o.horizontal = finite(p, "factor_horizontal", 0) >= 0.5;
    o.forward = finite(p, "forward", 1) != 0;
    o.count = int(std::clamp(std::round(finite(p, "countofitems", 8)), 1.0, double(kMaxBars)));
    return o;
}

}  // namespace quorvane
