// peru/gui/win32/core_menu_factories.cpp: the menu factories.
#include "peru/gui/win32/core_menu_factories.h"

#include "peru/gui/win32/core_menu_item.h"
#include "peru/gui/win32/core_top_level_menu.h"

namespace peru::gui::win32 {

P<ICoreWindowMenu> CCoreWindowMenuFactory::create(IMenuModel* peer) {
    return CCoreWindowMenu::create(peer, getWindowSystem());
}

P<ICorePopupMenu> CCorePopupMenuFactory::create(IMenuModel* peer) {
    return CCorePopupMenu::create(peer, getWindowSystem());
}

P<ICoreSubMenu> CCoreSubMenuFactory::create(IMenuModel* peer) {
    return CCoreSubMenu::create(peer, getWindowSystem());
}

P<ICoreMenuItem> CCoreMenuItemFactory::create(IMenuItemModel* peer) {
    return CCoreMenuItem::create(peer);
}

P<ICoreMenuSeparator> CCoreMenuSeparatorFactory::create(IMenuElement* peer) {
    return CCoreMenuSeparator::create(peer);
}

}  // namespace peru::gui::win32
