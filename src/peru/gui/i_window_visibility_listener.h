// peru/gui/i_window_visibility_listener.h: the listener told after a window's visible flag changed.
#pragma once

#include "peru/gui/i_window.h"
#include "peru/i_base.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Registered on a window (plain or owned entry); called on the GUI
/// thread, the last registered listener first.
class PERU_GUI_EXPORT IWindowVisibilityListener : public virtual IBase {
public:
    virtual void windowVisibilityChanged(IWindow* window) = 0;
};

}  // namespace peru::gui
