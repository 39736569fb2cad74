// peru/gui/win32/core_top_level_menu.cpp: command ids, child records, menu
// bars and context menus.
#include "peru/gui/win32/core_top_level_menu.h"

#include <algorithm>

#include "peru/cast.h"
#include "peru/gui/i_menu_item_model.h"
#include "peru/gui/i_window.h"
#include "peru/gui/win32/i_win32_core_window.h"
#include "win32ui_menus.h"

namespace peru::gui::win32 {

using namespace win32ui;

CCoreTopLevelMenu::CCoreTopLevelMenu(IMenuModel* model, HMENU handle,
                                     IWin32WindowSystem* windowSystem)
    : CCoreMenu(model, handle, windowSystem) {}

int32_t CCoreTopLevelMenu::addItemRecord(IMenuElement* element) {
    int32_t id = m_nextCommandId++;
    m_itemRecords.push_back(ItemRecord{element, id});
    return id;
}

bool CCoreTopLevelMenu::removeItemRecord(IMenuElement* element) {
    auto found = std::find_if(m_itemRecords.begin(), m_itemRecords.end(),
                              [&](const ItemRecord& record) { return record.element == element; });
    if (found == m_itemRecords.end()) {
        removeChild(element);
        return false;
    }
    m_itemRecords.erase(found);
    return true;
}

int32_t CCoreTopLevelMenu::invokeItem(int32_t id) {
    for (const ItemRecord& record : m_itemRecords)
        if (record.id == id)
            return cast<IMenuItemModel>(record.element)->activate();
    return 0;
}

CCoreTopLevelMenu::ChildRecord* CCoreTopLevelMenu::findChild(IMenuElement* element) {
    for (ChildRecord& record : m_childRecords)
        if (record.element == element)
            return &record;
    return nullptr;
}

void CCoreTopLevelMenu::addChild(IMenuElement* element) {
    m_childRecords.push_back(ChildRecord{cast<IMenuElement>(element), false});
    if (!getModel()->isEnabled())
        CCoreMenu::setItemEnabled(element, false);
}

void CCoreTopLevelMenu::removeChild(IMenuElement* element) {
    auto found =
        std::find_if(m_childRecords.begin(), m_childRecords.end(),
                     [&](const ChildRecord& record) { return record.element == element; });
    if (found != m_childRecords.end())
        m_childRecords.erase(found);
}

void CCoreTopLevelMenu::setEnabled(bool enabled) {
    // A copy: changing items may reach back into the records.
    std::vector<ChildRecord> children = m_childRecords;
    for (const ChildRecord& child : children) {
        ChildRecord* record = findChild(child.element);
        if (!record)
            continue;
        if (!enabled && child.element->isEnabled()) {
            record->reenable = true;
            CCoreMenu::setItemEnabled(child.element, false);
        } else if (enabled && child.reenable) {
            record->reenable = false;
            CCoreMenu::setItemEnabled(child.element, true);
        }
    }
}

void CCoreTopLevelMenu::setItemEnabled(IMenuElement* element, bool enabled) {
    if (getModel()->isEnabled()) {
        CCoreMenu::setItemEnabled(element, enabled);
        return;
    }
    if (ChildRecord* record = findChild(element))
        record->reenable = enabled;
}

// Menu bars.

P<CCoreWindowMenu> CCoreWindowMenu::create(IMenuModel* model, IWin32WindowSystem* windowSystem) {
    P<CCoreWindowMenu> menu = newObject<CCoreWindowMenu>(model, CreateMenu(), windowSystem);
    menu->initialize();
    return menu;
}

void CCoreWindowMenu::menuChanged() {
    P<IWindow> window = getModel()->getWindow();
    if (!window)
        return;
    P<IBase> core = window->getNativeWindow();
    if (auto* native = query<IWin32CoreWindow>(core.get()))
        DrawMenuBar(native->getHWND());
}

// Context menus.

P<CCorePopupMenu> CCorePopupMenu::create(IMenuModel* model, IWin32WindowSystem* windowSystem) {
    P<CCorePopupMenu> menu = newObject<CCorePopupMenu>(model, CreatePopupMenu(), windowSystem);
    menu->initialize();
    return menu;
}

int32_t CCorePopupMenu::showPopup(IWindow* window, const CPoint& point) {
    P<IBase> core = window->getNativeWindow();
    IWin32CoreWindow* native = cast<IWin32CoreWindow>(core.get());
    if (!native)
        return 0;
    POINT screen{point.x, point.y};
    ClientToScreen(native->getHWND(), &screen);
    // The chosen item runs before the call returns.
    int32_t id = TrackPopupMenu(getHandle(), TPM_RETURNCMD | TPM_NONOTIFY, screen.x, screen.y, 0,
                                native->getHWND(), nullptr);
    return id == 0 ? 0 : invokeItem(id);
}

}  // namespace peru::gui::win32
