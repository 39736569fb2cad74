// peru/gui/i_core_select_field.h: the platform half of a select field (a radio
// button).
#pragma once

#include "peru/gui/i_core_text_display.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Made by the window system's select-field factory for an `ISelectField`.
/// GUI thread only.
class PERU_GUI_EXPORT ICoreSelectField : public virtual ICoreTextDisplay {
public:
    /// Sends nothing when the state does not change.
    virtual void setSelected(bool selected) = 0;
    /// Reads the native button.
    virtual bool isSelected() = 0;
};

}  // namespace peru::gui
