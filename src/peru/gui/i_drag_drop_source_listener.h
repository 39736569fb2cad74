// peru/gui/i_drag_drop_source_listener.h: the observer of a drag that this
// process started: feedback while it runs and its end.
#pragma once

#include "peru/i_base.h"
#include "peru_gui_export.h"

namespace peru::gui {

class IDragDropOperation;

/// Added to a drag-and-drop operation, weakly or owned; called on the thread
/// that runs the drag, last added first.
class PERU_GUI_EXPORT IDragDropSourceListener : public virtual IBase {
public:
    /// Whenever the drag loop asks for feedback; the effect is the operation's.
    virtual void onDragFeedback(IDragDropOperation* operation) = 0;
    /// Once, after the drag loop ended; the final effect is the operation's.
    virtual void onDragFinished(IDragDropOperation* operation) = 0;
};

}  // namespace peru::gui
