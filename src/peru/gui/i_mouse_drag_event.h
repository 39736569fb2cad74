// peru/gui/i_mouse_drag_event.h: a drag with one mouse button started, moved or ended, as the
// toolkit tells its listeners.
#pragma once

#include <cstdint>

#include "peru/gui/mouse_buttons.h"
#include "peru/i_event.h"
#include "peru/point.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// A drag with one mouse button started, moved or ended. The core window builds a `CMouseDragEvent`
/// for each dispatch on the GUI thread; a listener copies what it needs and keeps no reference to
/// it.
class PERU_GUI_EXPORT IMouseDragEvent : public virtual IEvent {
public:
    /// Where the button was pressed.
    virtual CPoint getStartPosition() = 0;
    /// The current point.
    virtual CPoint getPosition() = 0;
    /// One of `kLeftButton` .. `kExtraButton2`.
    virtual int32_t getButton() = 0;
};

}  // namespace peru::gui
