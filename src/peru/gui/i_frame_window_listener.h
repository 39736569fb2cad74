// peru/gui/i_frame_window_listener.h: what a frame window's listeners are
// asked and told when the user closes it.
#pragma once

#include "peru/i_base.h"
#include "peru_gui_export.h"

namespace peru::gui {

class IFrameWindow;

/// Registered with a frame window; called by its core frame window on the
/// GUI thread, the last registered listener first.
class PERU_GUI_EXPORT IFrameWindowListener : public virtual IBase {
public:
    /// False keeps the window open; no further listener is asked then.
    virtual bool onFrameWindowClosing(IFrameWindow* frame) = 0;
    /// Every listener agreed: the native window is going away.
    virtual void onFrameWindowClosed(IFrameWindow* frame) = 0;
};

}  // namespace peru::gui
