// peru/gui/i_mouse_move_event.h: the mouse moved over a window, as the toolkit tells its listeners.
#pragma once

#include "peru/i_event.h"
#include "peru/point.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// The mouse moved over a window. The core window builds a `CMouseMoveEvent` for each dispatch on
/// the GUI thread; a listener copies what it needs and keeps no reference to it.
class PERU_GUI_EXPORT IMouseMoveEvent : public virtual IEvent {
public:
    /// In the source window's client coordinates.
    virtual CPoint getPosition() = 0;
};

}  // namespace peru::gui
