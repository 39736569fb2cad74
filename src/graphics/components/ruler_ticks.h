// graphics/components/ruler_ticks.h: where the canvas's rulers put their
// ticks and labels, as a pure function of the document's content box and
// the view's matrix (drawing is in the canvas).
#pragma once

#include <vector>

#include "graphics/matrix.h"
#include "graphics/rect.h"
#include "graphics_components_export.h"

namespace graphics::components {

/// One tick along a ruler, in window pixels along its axis.
struct SRulerTick {
    double position = 0;
    /// 6 pixels on multiples of 10 units, else 3.
    int length = 3;
    /// On multiples of 50 units a label of `value` (document units).
    bool labelled = false;
    double value = 0;
};

/// The ticks every 5 units from the start of `content` (truncated, rounded
/// toward zero to a multiple of 10) to its end, for the horizontal ruler
/// (`vertical` false: along x) or the vertical one. A tick is kept only when
/// it lies in `page` (at the page's centre on the other axis) and beyond
/// `rulerEdge` (the other ruler's inner edge).
GRAPHICS_COMPONENTS_EXPORT std::vector<SRulerTick> computeRulerTicks(const SRect& content,
                                                                     const SMatrix& matrix,
                                                                     const SRect& page,
                                                                     double rulerEdge,
                                                                     bool vertical);
/// Whether a label centred on `position` keeps 8 pixels from the unit text
/// at the ruler's end.
GRAPHICS_COMPONENTS_EXPORT bool rulerLabelFits(double rulerEnd, int unitTextWidth,
                                               double position, int labelWidth);

}  // namespace graphics::components
