// peru/gui/i_touch_listener.h: the listener told of touch input on a window (none is reported on
// this platform).
#pragma once

#include "peru/i_base.h"
#include "peru/i_event.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Registered on a window (plain or owned entry); called on the GUI
/// thread, the last registered listener first.
class PERU_GUI_EXPORT ITouchListener : public virtual IBase {
public:
    virtual void onTouch(IEvent* event) = 0;
};

}  // namespace peru::gui
