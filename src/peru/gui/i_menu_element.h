// peru/gui/i_menu_element.h: an element of a menu model (item, separator or
// menu), as the core menus and the core window read it.
#pragma once

#include "peru/i_base.h"
#include "peru/p.h"
#include "peru_gui_export.h"

namespace peru::gui {

class IMenuModel;

/// Made by the generic menu layer; held by its parent menu. GUI thread
/// only; throws nothing of its own.
class PERU_GUI_EXPORT IMenuElement : public virtual IBase {
public:
    virtual bool isEnabled() = 0;
    /// The menu this element is shown in; null for a top-level menu.
    virtual P<IMenuModel> getParent() = 0;
};

}  // namespace peru::gui
