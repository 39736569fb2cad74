// peru/gui/i_window_rect_listener.h: the listener told after a window's position or size was set.
#pragma once

#include "peru/gui/i_window.h"
#include "peru/i_base.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Registered on a window (plain or owned entry); called on the GUI
/// thread, the last registered listener first.
class PERU_GUI_EXPORT IWindowRectListener : public virtual IBase {
public:
    virtual void windowRectChanged(IWindow* window) = 0;
};

}  // namespace peru::gui
