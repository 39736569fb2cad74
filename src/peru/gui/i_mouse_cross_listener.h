// peru/gui/i_mouse_cross_listener.h: the listener told when the mouse enters or leaves a window.
#pragma once

#include "peru/gui/i_mouse_cross_event.h"
#include "peru/i_base.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Registered on a window (plain or owned entry); called on the GUI
/// thread, the last registered listener first.
class PERU_GUI_EXPORT IMouseCrossListener : public virtual IBase {
public:
    virtual void onMouseCross(IMouseCrossEvent* event) = 0;
};

}  // namespace peru::gui
