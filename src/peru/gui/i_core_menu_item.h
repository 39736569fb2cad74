// peru/gui/i_core_menu_item.h: the platform peer of a menu command item.
#pragma once

#include "peru/gui/i_core_menu_element.h"
#include "peru/string.h"

namespace peru::gui {

/// Made by the menu-item factory for an item model, which holds it. GUI
/// thread only.
class PERU_GUI_EXPORT ICoreMenuItem : public virtual ICoreMenuElement {
public:
    virtual void setText(const String& text) = 0;
    virtual void setChecked(bool checked) = 0;
};

}  // namespace peru::gui
