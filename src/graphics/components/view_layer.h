// graphics/components/view_layer.h: one layer record of the canvas: extra
// containers, control containers and screen controls painted below (id 0
// or less) or above (id above 0) the document and hit-tested around it.
#pragma once

#include <cstdint>

#include "graphics/components/graphic_controls.h"
#include "graphics/components/i_view_painter.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_mirror.h"
#include "peru/p.h"

namespace graphics::components {

/// Plain record, copied with its references; main thread only.
struct SViewLayer {
    /// Painted before the document when 0 or less, after it otherwise; hit
    /// before the document when 0 or more.
    int32_t id = -1;
    /// Painted when there is no screen control; the key of `removeLayer`.
    peru::P<CGraphicContainer> owner;
    /// Hit-tested in document coordinates; painted through `mask`.
    peru::P<CGraphicContainer> container;
    /// Hit-tested in window pixels.
    peru::P<CGraphicControls> controls;
    /// Hit-tested in window pixels; does not add to the painted extent.
    peru::P<CGraphicScreenControls> elementControls;
    /// Paints the record alone; never hit-tested.
    peru::P<IViewPainter> screenControl;
    bool visible = true;
    /// Painted only while the view's blink phase is on.
    bool blinks = false;
    /// The editor hides such records while a drag runs.
    bool hideWhileDragging = false;
    peru::P<CGraphicDocumentMask> mask;
};

}  // namespace graphics::components
