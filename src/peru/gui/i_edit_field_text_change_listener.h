// peru/gui/i_edit_field_text_change_listener.h: told after the text of an
// edit field changed.
#pragma once

#include "peru/i_base.h"
#include "peru_gui_export.h"

namespace peru::gui {

class IEditField;

/// Implemented by client code; called on the GUI thread.
class PERU_GUI_EXPORT IEditFieldTextChangeListener : public virtual IBase {
public:
    virtual void onTextChanged(IEditField* field) = 0;
};

}  // namespace peru::gui
