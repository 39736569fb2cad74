// peru/gui/win32/core_menu_factories.cpp: the menu factories.
#include "peru/gui/win32/core_menu_factories.h"

#include "peru/cast.h"
#include "peru/gui/win32/core_menu_item.h"
#include "peru/gui/win32/core_top_level_menu.h"

namespace peru::gui::win32 {

P<ICoreMenuElement> CCoreWindowMenuFactory::createCoreMenuElement(IMenuElement* model) {
    return P<ICoreMenuElement>(
        CCoreWindowMenu::create(cast<IMenuModel>(model), getWindowSystem()).get());
}

P<ICoreMenuElement> CCorePopupMenuFactory::createCoreMenuElement(IMenuElement* model) {
    return P<ICoreMenuElement>(
        CCorePopupMenu::create(cast<IMenuModel>(model), getWindowSystem()).get());
}

P<ICoreMenuElement> CCoreSubMenuFactory::createCoreMenuElement(IMenuElement* model) {
    return P<ICoreMenuElement>(
        CCoreSubMenu::create(cast<IMenuModel>(model), getWindowSystem()).get());
}

P<ICoreMenuElement> CCoreMenuItemFactory::createCoreMenuElement(IMenuElement* model) {
    return P<ICoreMenuElement>(CCoreMenuItem::create(cast<IMenuItemModel>(model)).get());
}

P<ICoreMenuElement> CCoreMenuSeparatorFactory::createCoreMenuElement(IMenuElement* model) {
    return P<ICoreMenuElement>(CCoreMenuSeparator::create(model).get());
}

}  // namespace peru::gui::win32
