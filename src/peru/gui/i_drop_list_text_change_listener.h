// peru/gui/i_drop_list_text_change_listener.h: told when the user edits a drop list's
// text.
#pragma once

#include "peru/i_base.h"
#include "peru_gui_export.h"

namespace peru::gui {

class IDropList;

/// Added to a drop list owning or not; GUI thread only.
class PERU_GUI_EXPORT IDropListTextChangeListener : public virtual IBase {
public:
    virtual void textChanged(IDropList* list) = 0;
};

}  // namespace peru::gui
