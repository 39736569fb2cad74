// peru/gui/i_core_menu_element.h: the platform peer of a menu element.
#pragma once

#include "peru/i_base.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Made by the window system's menu factories for an element of the
/// generic menu layer, which holds it. GUI thread only.
class PERU_GUI_EXPORT ICoreMenuElement : public virtual IBase {
public:
    virtual void setEnabled(bool enabled) = 0;
};

}  // namespace peru::gui
