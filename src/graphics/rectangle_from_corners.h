// graphics/rectangle_from_corners.h: a filled rectangle between two corners
// drawn through an effect graphics context; the crop shading of the picture
// acquisition dialog and the effect editors draw with it.
#pragma once

#include "graphics_export.h"

namespace graphics {

class TEffectGraphicsContext;

/// Draws (x1, y1, x2 - x1, y2 - y1) with the context's current pen and
/// brush; nothing when the width or height is below 0.0001 in size.
GRAPHICS_EXPORT void drawRectangleFromCorners(TEffectGraphicsContext& context, double x1,
                                              double y1, double x2, double y2);

}  // namespace graphics
