// peru/gui/i_mouse_cross_event.h: the mouse entered or left a window, as the toolkit tells its
// listeners.
#pragma once

#include "peru/i_event.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// The mouse entered or left a window. The core window builds a `CMouseCrossEvent` for each
/// dispatch on the GUI thread; a listener copies what it needs and keeps no reference to it.
class PERU_GUI_EXPORT IMouseCrossEvent : public virtual IEvent {
public:
    /// True when the mouse left the window, false when it entered.
    virtual bool hasLeft() = 0;
};

}  // namespace peru::gui
