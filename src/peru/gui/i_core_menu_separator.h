// peru/gui/i_core_menu_separator.h: the platform peer of a menu separator.
#pragma once

#include "peru/gui/i_core_menu_element.h"

namespace peru::gui {

/// Made by the separator factory for its model, which holds it. GUI thread
/// only.
class PERU_GUI_EXPORT ICoreMenuSeparator : public virtual ICoreMenuElement {};

}  // namespace peru::gui
