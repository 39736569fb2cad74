/*
 * Steps through document coordinates along one axis, maps each step through the view matrix and
 * keeps the ones that land on the visible page past the other ruler. Lengths and labels follow the
 * document value, not the pixel position, so they stay on round numbers at any zoom.
 */
#include "graphics/components/ruler_ticks.h"

#include <cmath>

namespace graphics::components {

std::vector<SRulerTick> computeRulerTicks(const SRect& content, const SMatrix& matrix,
                                          const SRect& page, double rulerEdge, bool vertical) {
    std::vector<SRulerTick> ticks;
    const double start = vertical ? content.y : content.x;
    const double end = start + (vertical ? content.height : content.width);
    const SPoint pageCentre = page.getCenter();
    // Integer division drops the last digit toward zero: 37 starts at 30, -37 at -30.
    const double first = static_cast<double>(static_cast<long long>(start) / 10 * 10);
    // A content box beyond any sensible page would make an endless list.
    if (!std::isfinite(first) || !std::isfinite(end) || end - first > 1e6)
        return ticks;
    for (double v = first; v < end; v = std::floor(v) + 5) {
        const double position = vertical ? matrix.transformPoint(SPoint(0, v)).y
                                         : matrix.transformPoint(SPoint(v, 0)).x;
        const bool inPage = vertical ? page.containsXY(pageCentre.x, position)
                                     : page.containsXY(position, pageCentre.y);
        if (!inPage || position <= rulerEdge)
            continue;
        const long long whole = static_cast<long long>(v);
        SRulerTick tick;
        tick.position = position;
        tick.length = whole % 10 == 0 ? 6 : 3;
        tick.labelled = whole % 50 == 0;
        tick.value = v;
        ticks.push_back(tick);
    }
    return ticks;
}

bool rulerLabelFits(double rulerEnd, int unitTextWidth, double position, int labelWidth) {
    // With an end of 200 and a unit text 20 wide, the limit is 172, so a 30-pixel label fits up to
    // position 157.
    return rulerEnd - unitTextWidth - 8 >= position + labelWidth / 2;
}

}  // namespace graphics::components
