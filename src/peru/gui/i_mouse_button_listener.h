// peru/gui/i_mouse_button_listener.h: the listener told of the presses, releases, clicks and double
// clicks on a window.
#pragma once

#include "peru/gui/i_mouse_button_event.h"
#include "peru/i_base.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Registered on a window (plain or owned entry); called on the GUI
/// thread, the last registered listener first.
class PERU_GUI_EXPORT IMouseButtonListener : public virtual IBase {
public:
    virtual void onMouseButton(IMouseButtonEvent* event) = 0;
};

}  // namespace peru::gui
