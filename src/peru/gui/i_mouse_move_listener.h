// peru/gui/i_mouse_move_listener.h: the listener told of every mouse move over a window.
#pragma once

#include "peru/gui/i_mouse_move_event.h"
#include "peru/i_base.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Registered on a window (plain or owned entry); called on the GUI
/// thread, the last registered listener first.
class PERU_GUI_EXPORT IMouseMoveListener : public virtual IBase {
public:
    virtual void onMouseMove(IMouseMoveEvent* event) = 0;
};

}  // namespace peru::gui
