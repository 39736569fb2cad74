// peru/gui/i_select_field.h: the generic select field as its core window uses it.
#pragma once

#include "peru/gui/i_window.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// The owner of an `ICoreSelectField`, which keeps it alive. Clearing the
/// other fields of a group is its business. GUI thread only.
class PERU_GUI_EXPORT ISelectField : public virtual IWindow {
public:
    virtual void setSelected(bool selected) = 0;
    virtual bool isSelected() = 0;
};

}  // namespace peru::gui
