// peru/gui/i_menu_item_model.h: a command item of the generic menu layer.
#pragma once

#include <cstdint>

#include "peru/gui/i_menu_element.h"
#include "peru/p.h"
#include "peru/string.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Made by the generic menu layer; held by its menu. GUI thread only.
class PERU_GUI_EXPORT IMenuItemModel : public virtual IMenuElement {
public:
    virtual String getText() = 0;
    /// The item's picture; null for none.
    virtual P<IBase> getImage() = 0;
    virtual bool isChecked() = 0;
    /// Runs the item's command (the user chose it); its result goes back to
    /// the core menu.
    virtual int32_t activate() = 0;
};

}  // namespace peru::gui
