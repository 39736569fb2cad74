// peru/gui/win32/core_menu.cpp: native menu operations by position, and
// sub-menus.
#include "peru/gui/win32/core_menu.h"

#include <string>

#include "peru/cast.h"
#include "peru/gui/win32/i_win32_bitmap.h"
#include "peru/gui/win32/wide_text.h"
#include "peru/object_error.h"
#include "win32ui_menus.h"

namespace peru::gui::win32 {

using namespace win32ui;

P<IWin32CoreMenu> parentCoreMenu(IMenuElement* element) {
    P<IMenuModel> parent = element->getParent();
    if (!parent)
        return P<IWin32CoreMenu>();
    P<IBase> peer = parent->getCoreMenu();
    return P<IWin32CoreMenu>(cast<IWin32CoreMenu>(peer.get()));
}

CCoreMenu::CCoreMenu(IMenuModel* model, HMENU handle, IWin32WindowSystem* windowSystem)
    : m_model(model), m_handle(handle), m_windowSystem(windowSystem) {
    if (m_windowSystem)
        m_windowSystem->addMenuRecord(model, handle);
}

CCoreMenu::~CCoreMenu() {
    if (!m_handle)
        return;
    if (m_windowSystem)
        m_windowSystem->removeMenuRecord(m_model);
    DestroyMenu(m_handle);
}

void CCoreMenu::initialize() {
    if (P<IWin32CoreMenu> parent = parentCoreMenu(m_model))
        parent->addChild(m_model);
    setEnabled(m_model->isEnabled());
    setText(m_model->getText());
}

void CCoreMenu::changeItemState(IMenuElement* element, UINT bits, bool set) {
    int32_t position = m_model->indexOf(element);
    if (position == -1)
        return;
    MENUITEMINFOW info;
    info.fMask = MIIM_STATE;
    if (!GetMenuItemInfoW(m_handle, UINT(position), TRUE, &info))
        return;
    info.fState = set ? (info.fState | bits) : (info.fState & ~bits);
    SetMenuItemInfoW(m_handle, UINT(position), TRUE, &info);
    menuChanged();
}

void CCoreMenu::setItemEnabled(IMenuElement* element, bool enabled) {
    changeItemState(element, MFS_DISABLED | MFS_GRAYED, !enabled);
}

void CCoreMenu::setItemChecked(IMenuElement* element, bool checked) {
    changeItemState(element, MFS_CHECKED, checked);
}

void CCoreMenu::setItemText(IMenuElement* element, const String& text) {
    int32_t position = m_model->indexOf(element);
    if (position == -1)
        return;
    std::wstring shown;
    for (wchar_t unit : toWide(text)) {
        shown.push_back(unit);
        if (unit == L'&')
            shown.push_back(L'&');
    }
    MENUITEMINFOW info;
    info.fMask = MIIM_TYPE;
    info.fType = MFT_STRING;
    info.dwTypeData = shown.data();
    SetMenuItemInfoW(m_handle, UINT(position), TRUE, &info);
    menuChanged();
}

void CCoreMenu::setItemBitmap(IMenuElement* element, IBase* image) {
    if (!image)
        return;
    int32_t position = m_model->indexOf(element);
    if (position == -1)
        return;
    MENUITEMINFOW info;
    info.fMask = MIIM_BITMAP;
    info.hbmpItem = cast<IWin32Bitmap>(image)->getHandle();
    SetMenuItemInfoW(m_handle, UINT(position), TRUE, &info);
    menuChanged();
}

void CCoreMenu::setItemId(IMenuElement* element, int32_t id) {
    int32_t position = m_model->indexOf(element);
    if (position == -1)
        return;
    MENUITEMINFOW info;
    info.fMask = MIIM_ID;
    info.wID = UINT(id);
    SetMenuItemInfoW(m_handle, UINT(position), TRUE, &info);
    menuChanged();
}

// Sub-menus.

P<CCoreSubMenu> CCoreSubMenu::create(IMenuModel* model, IWin32WindowSystem* windowSystem) {
    P<IWin32CoreMenu> parent = parentCoreMenu(model);
    if (!parent)
        throw CCastError(model, typeid(IWin32CoreMenu));
    HMENU handle = CreatePopupMenu();
    P<IMenuModel> parentModel = model->getParent();
    InsertMenuW(parent->getHandle(), UINT(parentModel->indexOf(model)), MF_BYPOSITION | MF_POPUP,
                reinterpret_cast<UINT_PTR>(handle), L"");
    P<CCoreSubMenu> menu = newObject<CCoreSubMenu>(model, handle, windowSystem);
    menu->initialize();
    return menu;
}

CCoreSubMenu::CCoreSubMenu(IMenuModel* model, HMENU handle, IWin32WindowSystem* windowSystem)
    : CCoreMenu(model, handle, windowSystem), m_parent(parentCoreMenu(model)) {}

CCoreSubMenu::~CCoreSubMenu() {
    P<IMenuModel> parentModel = getModel()->getParent();
    int32_t position = parentModel ? parentModel->indexOf(getModel()) : -1;
    // RemoveMenu, not DeleteMenu: this menu's handle goes once, with the base.
    if (position != -1)
        RemoveMenu(m_parent->getHandle(), UINT(position), MF_BYPOSITION);
    m_parent->removeChild(getModel());
}

int32_t CCoreSubMenu::addItemRecord(IMenuElement* element) {
    return m_parent->addItemRecord(element);
}

bool CCoreSubMenu::removeItemRecord(IMenuElement* element) {
    return m_parent->removeItemRecord(element);
}

void CCoreSubMenu::addChild(IMenuElement*) { menuChanged(); }

void CCoreSubMenu::removeChild(IMenuElement*) { menuChanged(); }

int32_t CCoreSubMenu::invokeItem(int32_t id) { return m_parent->invokeItem(id); }

void CCoreSubMenu::menuChanged() { m_parent->menuChanged(); }

void CCoreSubMenu::setEnabled(bool enabled) { m_parent->setItemEnabled(getModel(), enabled); }

void CCoreSubMenu::setText(const String& text) { m_parent->setItemText(getModel(), text); }

}  // namespace peru::gui::win32
