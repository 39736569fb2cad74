// peru/gui/i_core_menu_factories.h: the window system's makers of the five
// kinds of core menu element, each registered under its key of
// core_window_factory_keys.h.
#pragma once

#include "peru/gui/i_core_menu_item.h"
#include "peru/gui/i_core_menu_separator.h"
#include "peru/gui/i_core_popup_menu.h"
#include "peru/gui/i_core_sub_menu.h"
#include "peru/gui/i_core_window_menu.h"
#include "peru/gui/i_menu_element.h"
#include "peru/gui/i_menu_item_model.h"
#include "peru/gui/i_menu_model.h"
#include "peru/p.h"
#include "peru_gui_export.h"

namespace peru::gui {

// Each `create` answers the new core peer of `peer`, whose parent's peer (if
// it has a parent) exists; a parent of another kind raises `CCastError`.
// GUI thread only.

class PERU_GUI_EXPORT ICoreWindowMenuFactory : public virtual IBase {
public:
    virtual P<ICoreWindowMenu> create(IMenuModel* peer) = 0;
};

class PERU_GUI_EXPORT ICorePopupMenuFactory : public virtual IBase {
public:
    virtual P<ICorePopupMenu> create(IMenuModel* peer) = 0;
};

class PERU_GUI_EXPORT ICoreSubMenuFactory : public virtual IBase {
public:
    virtual P<ICoreSubMenu> create(IMenuModel* peer) = 0;
};

class PERU_GUI_EXPORT ICoreMenuItemFactory : public virtual IBase {
public:
    virtual P<ICoreMenuItem> create(IMenuItemModel* peer) = 0;
};

class PERU_GUI_EXPORT ICoreMenuSeparatorFactory : public virtual IBase {
public:
    virtual P<ICoreMenuSeparator> create(IMenuElement* peer) = 0;
};

}  // namespace peru::gui
