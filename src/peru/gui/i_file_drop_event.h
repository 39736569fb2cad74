// peru/gui/i_file_drop_event.h: files dropped on a window from the desktop.
#pragma once

#include "peru/i_const_array.h"
#include "peru/i_event.h"
#include "peru/p.h"
#include "peru/point.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Files dropped on a window. The core window builds a `CFileDropEvent` for
/// each drop on the GUI thread; a listener copies what it needs and keeps no
/// reference to it.
class PERU_GUI_EXPORT IFileDropEvent : public virtual IEvent {
public:
    /// The drop point in client coordinates, or (-1, -1) when it lies
    /// outside the client area.
    virtual CPoint getPosition() = 0;
    /// A new array over the dropped files' URIs (`IURI`) in the order the
    /// system listed them; changing it leaves the event's own list alone.
    virtual P<IConstArray> getFiles() = 0;
};

}  // namespace peru::gui
