/*
 * Looks up controls by index or by window point in the two containers. Both point searches share
 * one template, which differs only in the control type it accepts, while the indexed getters cast
 * and so demand that type.
 */
#include "graphics/components/graphic_controls.h"

#include "peru/cast.h"

namespace graphics::components {

namespace {
template <class TControl>
peru::P<TControl> findTopmostControl(const CGraphicContainer& container, int32_t x, int32_t y,
                                     const SPaintContext& context, uint32_t mask) {
    // Runs from the last index down, so with three elements it tries 2, 1, 0 and the highest match
    // wins; an empty container skips the loop. Elements of another type are passed over rather
    // than raising an error. A mask of 0 matches nothing, and hitTest runs last, for visible
    // controls that share a bit with the mask.
    for (int i = container.getCount(); i-- > 0;) {
        peru::P<CGraphicElement> element = container.getElement(i);
        auto* control = dynamic_cast<TControl*>(element.get());
        if (control && control->isVisible() && (control->getStateFlags() & mask) &&
            control->hitTest(x, y, context))
            return control;
    }
    return nullptr;
}
}  // namespace

peru::P<CGraphicControls> CGraphicControls::create() { return peru::newObject<CGraphicControls>(); }

peru::P<CGraphicControl> CGraphicControls::getControlAt(int index) const {
    peru::P<CGraphicElement> element = getElement(index);
    return peru::cast<CGraphicControl>(element.get());
}

peru::P<CGraphicControl> CGraphicControls::findControlAt(int32_t x, int32_t y,
                                                         const SPaintContext& context,
                                                         uint32_t mask) const {
    return findTopmostControl<CGraphicControl>(*this, x, y, context, mask);
}

peru::P<CGraphicScreenControls> CGraphicScreenControls::create() {
    return peru::newObject<CGraphicScreenControls>();
}

peru::P<CGraphicScreenControl> CGraphicScreenControls::getControlAt(int index) const {
    peru::P<CGraphicElement> element = getElement(index);
    return peru::cast<CGraphicScreenControl>(element.get());
}

peru::P<CGraphicScreenControl> CGraphicScreenControls::findControlAt(
    int32_t x, int32_t y, const SPaintContext& context, uint32_t mask) const {
    return findTopmostControl<CGraphicScreenControl>(*this, x, y, context, mask);
}

}  // namespace graphics::components
