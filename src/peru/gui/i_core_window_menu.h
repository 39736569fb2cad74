// peru/gui/i_core_window_menu.h: the platform peer of a window's menu bar.
#pragma once

#include "peru/gui/i_core_menu.h"
#include "peru/gui/i_core_menu_element.h"

namespace peru::gui {

/// Made by its menu factory for a menu model, which holds it. GUI thread
/// only.
class PERU_GUI_EXPORT ICoreWindowMenu : public virtual ICoreMenu, public virtual ICoreMenuElement {};

}  // namespace peru::gui
