// peru/gui/i_window_display_link_listener.h: the listener told when a window gets its core window
// (after its children did) and before it loses it (before its children do).
#pragma once

#include "peru/gui/i_window.h"
#include "peru/i_base.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Registered on a window (plain or owned entry); called on the GUI
/// thread, the last registered listener first.
class PERU_GUI_EXPORT IWindowDisplayLinkListener : public virtual IBase {
public:
    virtual void windowLinked(IWindow* window) = 0;
    virtual void windowUnlinked(IWindow* window) = 0;
};

}  // namespace peru::gui
