// peru/gui/i_mouse_wheel_event.h: the mouse wheel turned, as the toolkit tells its listeners.
#pragma once

#include <cstdint>

#include "peru/i_event.h"
#include "peru/point.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// The mouse wheel turned. The core window builds a `CMouseWheelEvent` for each dispatch on the GUI
/// thread; a listener copies what it needs and keeps no reference to it.
class PERU_GUI_EXPORT IMouseWheelEvent : public virtual IEvent {
public:
    /// In notches, positive away from the user; fractions come from fine wheels.
    virtual double getDelta() = 0;
    /// 0 as the core window builds it.
    virtual int32_t getFlags() = 0;
    /// In the source window's client coordinates.
    virtual CPoint getPosition() = 0;
};

}  // namespace peru::gui
