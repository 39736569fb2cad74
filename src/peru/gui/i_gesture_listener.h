// peru/gui/i_gesture_listener.h: the listener told of gestures on a window (none is reported on
// this platform).
#pragma once

#include "peru/i_base.h"
#include "peru/i_event.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Registered on a window (plain or owned entry); called on the GUI
/// thread, the last registered listener first.
class PERU_GUI_EXPORT IGestureListener : public virtual IBase {
public:
    virtual void onGesture(IEvent* event) = 0;
};

}  // namespace peru::gui
