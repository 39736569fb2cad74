/*
 * Draws the feedback line of one snap match in device pixels and leaves matches on centres and
 * guide lines undrawn.
 */
#include "graphics/components/drag_info.h"

#include <wx/dc.h>

#include "graphics/paint_context.h"

namespace graphics::components {

void CDragResult::paint(SPaintContext& context) {
    constexpr int32_t kEdgeTypes = kSnapElementEdgeX | kSnapElementEdgeY | kSnapSecondaryEdgeX |
                                   kSnapSecondaryEdgeY | kSnapPageEdgeX | kSnapPageEdgeY;
    if (!context.dc || !(m_type & kEdgeTypes))
        return;
    // The two points share the coordinate of the target's axis, so in document space an x match
    // gives a vertical line.
    const SPoint from = context.matrix.transformPoint(m_targetPoint);
    const SPoint to = context.matrix.transformPoint(m_snappedPoint);
    context.dc->SetPen(*wxRED_PEN);
    context.dc->DrawLine(int(from.x), int(from.y), int(to.x), int(to.y));
}

}  // namespace graphics::components
