// peru/gui/i_core_menu_factory.h: the window system's maker of one kind of
// core menu element (window menu, popup menu, sub-menu, item, separator),
// registered under that kind's key of core_window_factory_keys.h.
#pragma once

#include "peru/gui/i_core_menu_element.h"
#include "peru/gui/i_menu_element.h"
#include "peru/p.h"

namespace peru::gui {

/// Registered by the platform window system; GUI thread only.
class PERU_GUI_EXPORT ICoreMenuFactory : public virtual IBase {
public:
    /// The new core peer of `model`, whose parent's peer (if any) exists;
    /// raises `CCastError` for a model or parent of another kind.
    virtual P<ICoreMenuElement> createCoreMenuElement(IMenuElement* model) = 0;
};

}  // namespace peru::gui
