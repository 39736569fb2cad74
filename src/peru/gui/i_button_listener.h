// peru/gui/i_button_listener.h: told when a button is clicked.
#pragma once

#include "peru/i_base.h"
#include "peru_gui_export.h"

namespace peru::gui {

class IButton;

/// Implemented by client code; called on the GUI thread inside the click.
class PERU_GUI_EXPORT IButtonListener : public virtual IBase {
public:
    virtual void onButtonPressed(IButton* button) = 0;
};

}  // namespace peru::gui
