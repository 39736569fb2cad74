// peru/gui/i_mouse_drag_listener.h: the listener told of the drags made with one mouse button on a
// window.
#pragma once

#include "peru/gui/i_mouse_drag_event.h"
#include "peru/i_base.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Registered on a window (plain or owned entry); called on the GUI
/// thread, the last registered listener first.
class PERU_GUI_EXPORT IMouseDragListener : public virtual IBase {
public:
    /// The first move after the press.
    virtual void onDragStarted(IMouseDragEvent* event) = 0;
    /// Each later move; the start stays the press point.
    virtual void onDragMoved(IMouseDragEvent* event) = 0;
    /// The button was released, or (cancelled) another window took the mouse.
    virtual void onDragEnded(IMouseDragEvent* event, bool cancelled) = 0;
};

}  // namespace peru::gui
