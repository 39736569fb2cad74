// graphics/components/graphic_controls.h: the two graphic containers the
// canvas keeps in its layer records: controls in document coordinates and
// screen controls in window pixels. Both paint like every container.
#pragma once

#include "graphics/components/graphic_control.h"
#include "graphics/components/graphic_screen_control.h"
#include "graphics/graphic_container.h"

namespace graphics::components {

/// Reference counted (`create`); main thread only.
class GRAPHICS_COMPONENTS_EXPORT CGraphicControls : public CGraphicContainer {
public:
    static peru::P<CGraphicControls> create();
    /// Raises `peru::CCastError` when the element there is no control.
    peru::P<CGraphicControl> getControlAt(int index) const;
    /// The topmost visible control whose state shares a bit with `mask`
    /// and whose `hitTest` accepts the window point; null when none.
    peru::P<CGraphicControl> findControlAt(int32_t x, int32_t y, const SPaintContext& context,
                                           uint32_t mask) const;
};

/// The same for screen controls.
class GRAPHICS_COMPONENTS_EXPORT CGraphicScreenControls : public CGraphicContainer {
public:
    static peru::P<CGraphicScreenControls> create();
    peru::P<CGraphicScreenControl> getControlAt(int index) const;
    peru::P<CGraphicScreenControl> findControlAt(int32_t x, int32_t y,
                                                 const SPaintContext& context,
                                                 uint32_t mask) const;
};

}  // namespace graphics::components
