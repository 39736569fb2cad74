// peru/gui/i_core_check_box.h: the platform peer of a check box.
#pragma once

#include "peru/gui/i_core_text_display.h"

namespace peru::gui {

/// Made by the check-box factory; held by its owner. GUI thread only.
class PERU_GUI_EXPORT ICoreCheckBox : public virtual ICoreTextDisplay {
public:
    virtual void setChecked(bool checked) = 0;
    virtual bool isChecked() = 0;
};

}  // namespace peru::gui
