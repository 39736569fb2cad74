// peru/gui/i_canvas_window_painter_ex.h: a canvas painter that also hears
// where the windowless children are painted.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru_gui_export.h"

namespace peru::gui {

class ICanvasWindow;
class IDraw;

/// Implemented beside `ICanvasWindowPainter` by the same object. GUI thread
/// only.
class PERU_GUI_EXPORT ICanvasWindowPainterEx : public virtual IBase {
public:
    /// `phase` 0: the canvas has no windowless children; 1: before they are
    /// painted; 2: after them.
    virtual void paint(ICanvasWindow* canvas, IDraw* draw, int32_t phase) = 0;
};

}  // namespace peru::gui
