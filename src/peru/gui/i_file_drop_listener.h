// peru/gui/i_file_drop_listener.h: the listener told of files dropped on a window that accepts
// them.
#pragma once

#include "peru/gui/i_file_drop_event.h"
#include "peru/i_base.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Registered on a window (plain or owned entry); called on the GUI
/// thread, the last registered listener first.
class PERU_GUI_EXPORT IFileDropListener : public virtual IBase {
public:
    virtual void onFileDrop(IFileDropEvent* event) = 0;
};

}  // namespace peru::gui
