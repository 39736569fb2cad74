// peru/gui/i_core_canvas_window.h: the platform half of a canvas window.
#pragma once

#include "peru/gui/i_canvas_window_painter.h"
#include "peru/gui/i_core_window.h"
#include "peru/p.h"
#include "peru/p_frail.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Made by the factory registered as "peru.gui.CoreCanvasWindowFactory".
/// Changes take effect at the next paint; nothing repaints by itself. GUI
/// thread only.
class PERU_GUI_EXPORT ICoreCanvasWindow : public virtual ICoreWindow {
public:
    virtual void setDoubleBuffered(bool doubleBuffered) = 0;
    /// Holds a reference to `painter`; null removes the painter.
    virtual void setPainter(const P<ICanvasWindowPainter>& painter) = 0;
    /// Holds a reference only when the entry owns its painter.
    virtual void setPainter(const PFrail<ICanvasWindowPainter>& painter) = 0;
    /// The painter with its owns flag.
    virtual PFrail<ICanvasWindowPainter> getPainter() = 0;
};

}  // namespace peru::gui
