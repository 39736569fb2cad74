// peru/gui/i_core_menu.h: the platform peer of a menu.
#pragma once

#include "peru/i_base.h"
#include "peru/string.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Made by the window system's menu factories for a menu of the generic
/// menu layer, which holds it. GUI thread only.
class PERU_GUI_EXPORT ICoreMenu : public virtual IBase {
public:
    /// The caption under which the menu is shown in its parent.
    virtual void setText(const String& text) = 0;
};

}  // namespace peru::gui
