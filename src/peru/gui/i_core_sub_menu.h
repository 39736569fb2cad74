// peru/gui/i_core_sub_menu.h: the platform peer of a sub-menu, shown as an item of
// its parent menu.
#pragma once

#include "peru/gui/i_core_menu.h"
#include "peru/gui/i_core_menu_element.h"

namespace peru::gui {

/// Made by its menu factory for a menu model, which holds it. GUI thread
/// only.
class PERU_GUI_EXPORT ICoreSubMenu : public virtual ICoreMenu, public virtual ICoreMenuElement {};

}  // namespace peru::gui
