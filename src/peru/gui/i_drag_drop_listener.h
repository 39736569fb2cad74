// peru/gui/i_drag_drop_listener.h: the drop-target side of OLE drag and drop on a window: one call
// per drag step, with the event the drop target keeps for the drag.
#pragma once

#include <cstdint>

#include "peru/gui/i_drag_drop_target_event.h"
#include "peru/i_base.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// A window's one drag-and-drop listener (plain or owned); called by the
/// drop target on the GUI thread.
class PERU_GUI_EXPORT IDragDropListener : public virtual IBase {
public:
    /// The drop effects it accepts for this drag: a mask of 1 copy, 2 move, 4 link.
    virtual int32_t getAcceptedEffects(IDragDropTargetEvent* event) = 0;
    virtual void dragEnter(IDragDropTargetEvent* event) = 0;
    virtual void dragOver(IDragDropTargetEvent* event) = 0;
    virtual void dragLeave(IDragDropTargetEvent* event) = 0;
    virtual void drop(IDragDropTargetEvent* event) = 0;
};

}  // namespace peru::gui
