// peru/gui/i_canvas_window.h: the toolkit canvas as its core window reads it.
#pragma once

#include "peru/gui/i_canvas_window_painter.h"
#include "peru/gui/i_window.h"
#include "peru/p_frail.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// A window drawn entirely by its painter, which may host windowless
/// children. GUI thread only.
class PERU_GUI_EXPORT ICanvasWindow : public virtual IWindow {
public:
    virtual bool isDoubleBuffered() = 0;
    /// The painter with its owns flag; empty for none.
    virtual PFrail<ICanvasWindowPainter> getPainter() = 0;
};

}  // namespace peru::gui
