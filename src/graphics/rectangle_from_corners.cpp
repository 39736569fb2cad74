// graphics/rectangle_from_corners.cpp
#include "graphics/rectangle_from_corners.h"

#include <cmath>

#include "graphics/effect_graphics_context.h"

namespace graphics {

// Takes the first corner as origin and the signed distances to the second as extents, so equal x
// or y values end the call before any drawing.
void drawRectangleFromCorners(TEffectGraphicsContext& context, double x1, double y1, double x2,
                              double y2) {
    const double width = x2 - x1;
    const double height = y2 - y1;
    if (std::fabs(width) < 0.0001 || std::fabs(height) < 0.0001)
        return;
    context.getContext()->DrawRectangle(x1, y1, width, height);
}

}  // namespace graphics
