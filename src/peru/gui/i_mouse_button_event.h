// peru/gui/i_mouse_button_event.h: a mouse button was pressed, released, clicked or double-clicked,
// as the toolkit tells its listeners.
#pragma once

#include <cstdint>

#include "peru/gui/mouse_buttons.h"
#include "peru/i_event.h"
#include "peru/point.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// A mouse button was pressed, released, clicked or double-clicked. The core window builds a
/// `CMouseButtonEvent` for each dispatch on the GUI thread; a listener copies what it needs and
/// keeps no reference to it.
class PERU_GUI_EXPORT IMouseButtonEvent : public virtual IEvent {
public:
    /// One of `kButtonPressed` .. `kButtonDoubleClicked`.
    virtual int32_t getAction() = 0;
    /// One of `kLeftButton` .. `kExtraButton2`.
    virtual int32_t getButton() = 0;
    /// In the source window's client coordinates.
    virtual CPoint getPosition() = 0;
};

}  // namespace peru::gui
