// peru/gui/i_check_box_owner.h: the generic check box as its core peer
// tells it of clicks.
#pragma once

#include "peru/i_base.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// The generic check box. GUI thread only.
class PERU_GUI_EXPORT ICheckBoxOwner : public virtual IBase {
public:
    virtual void checkedChanged(bool checked) = 0;
    virtual bool getChecked() = 0;
};

}  // namespace peru::gui
