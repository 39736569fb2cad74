// peru/gui/i_drag_drop_target_event.h: data dragged over a window that is a
// drop target.
#pragma once

#include <cstdint>

#include "peru/i_event.h"
#include "peru/i_multi_format_data.h"
#include "peru/p.h"
#include "peru/point.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// The drag over a drop target. The drop target keeps one
/// `CDragDropTargetEvent` while the drag is over its window and updates its
/// position and drop effect; GUI thread.
class PERU_GUI_EXPORT IDragDropTargetEvent : public virtual IEvent {
public:
    /// A new reference to the dragged data; may be null.
    virtual P<IMultiFormatData> getDraggedData() = 0;
    /// The current point in client coordinates.
    virtual CPoint getPosition() = 0;
    /// The decided drop effect: 0 none, 1 copy, 2 move, 4 link.
    virtual int32_t getFlags() = 0;
};

}  // namespace peru::gui
