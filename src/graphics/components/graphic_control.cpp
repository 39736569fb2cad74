/*
 * Gives document controls their default behaviour: a hit test against the bounding rectangle, no
 * drag and no click action. The hot spot builds on it with a fixed state and a rectangle.
 */
#include "graphics/components/graphic_control.h"

#include "graphics/components/drag_controller.h"
#include "graphics/paint_context.h"

namespace graphics::components {

bool CGraphicControl::hitTest(int32_t x, int32_t y, const SPaintContext& context) {
    // At a zoom of 2 without offset, window point (100, 60) becomes document point (50, 30), which
    // is then compared with the rectangle.
    const SPoint d = context.matrix.inverse().transformPoint(SPoint(x, y));
    return getBoundingRect().contains(d);
}

peru::P<CDragController> CGraphicControl::createDragController(CDragInfos*, int32_t, int32_t,
                                                               const SMatrix&) {
    return nullptr;
}

void CGraphicControl::onClick(wxWindow*) {}

CGraphicHotspot::CGraphicHotspot(const SRect& rect) {
    setStateFlags(kControlMenuCommand | kControlEnabled | kStateDefault);
    setSize(rect.getSize());
    setCenter(rect.getCenter());
}

peru::P<CGraphicElement> CGraphicHotspot::clone() {
    auto copy = peru::newObject<CGraphicHotspot>(getBoundingRect());
    copy->copyFrom(this);
    return copy;
}

}  // namespace graphics::components
