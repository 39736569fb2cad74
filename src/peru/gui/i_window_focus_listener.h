// peru/gui/i_window_focus_listener.h: the listener told when a window gains or loses the keyboard
// focus.
#pragma once

#include "peru/gui/i_window.h"
#include "peru/i_base.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Registered on a window (plain or owned entry); called on the GUI
/// thread, the last registered listener first.
class PERU_GUI_EXPORT IWindowFocusListener : public virtual IBase {
public:
    virtual void onFocusChanged(IWindow* window, bool gained) = 0;
};

}  // namespace peru::gui
