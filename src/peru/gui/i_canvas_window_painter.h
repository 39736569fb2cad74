// peru/gui/i_canvas_window_painter.h: draws the content of a canvas window.
#pragma once

#include "peru/i_base.h"
#include "peru_gui_export.h"

namespace peru::gui {

class ICanvasWindow;
class IDraw;

/// Implemented by client code; called on the GUI thread while the canvas
/// paints. The drawing lives for that call only.
class PERU_GUI_EXPORT ICanvasWindowPainter : public virtual IBase {
public:
    virtual void paint(ICanvasWindow* canvas, IDraw* draw) = 0;
    /// When the system asks the canvas to erase its background.
    virtual void paintBackground(ICanvasWindow* canvas, IDraw* draw) = 0;
};

}  // namespace peru::gui
