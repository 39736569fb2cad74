// peru/gui/win32/core_menu.h: `CCoreMenu`, the native menu of a menu model
// and the base of sub-menus and top-level menus; `CCoreSubMenu`, a menu
// shown as a popup item of its parent. Top-level menus are in
// core_top_level_menu.h, items and separators in core_menu_item.h.
#pragma once

#include "peru/gui/i_core_sub_menu.h"
#include "peru/gui/i_menu_model.h"
#include "peru/gui/win32/i_win32_core_menu.h"
#include "peru/gui/win32/i_win32_window_system.h"
#include "peru/object.h"
#include "peru/p.h"

namespace peru::gui::win32 {

/// The core menu of `element`'s parent model; raises `CCastError` for a
/// peer of another toolkit.
P<IWin32CoreMenu> parentCoreMenu(IMenuElement* element);

/// Owns its HMENU and registers it with the window system under its model,
/// which holds this object (no reference back). Made through a derived
/// class's `create`. GUI thread only. Native operations on an element the
/// model does not know do nothing.
class PERU_GUI_WIN32_EXPORT CCoreMenu : public CObject,
                                        public virtual IWin32CoreMenu,
                                        public virtual ICoreMenuElement {
public:
    CCoreMenu(IMenuModel* model, win32ui::HMENU handle, IWin32WindowSystem* windowSystem);
    ~CCoreMenu() override;

    // IWin32CoreMenu
    win32ui::HMENU getHandle() override { return m_handle; }
    void setItemEnabled(IMenuElement* element, bool enabled) override;
    void setItemChecked(IMenuElement* element, bool checked) override;
    /// "&" shows literally: it is doubled, so no mnemonic is defined.
    void setItemText(IMenuElement* element, const String& text) override;
    void setItemBitmap(IMenuElement* element, IBase* image) override;
    void setItemId(IMenuElement* element, int32_t id) override;
    // ICoreMenu
    void setText(const String&) override {}
    // ICoreMenuElement
    void setEnabled(bool) override {}

protected:
    /// Tells the parent of this menu and applies the model's state; runs
    /// after construction so that a derived menu's operations take part.
    virtual void initialize();
    IMenuModel* getModel() const { return m_model; }

private:
    /// Reads the item's state, changes `bits` and writes it back.
    void changeItemState(IMenuElement* element, win32ui::UINT bits, bool set);

    IMenuModel* m_model;  // no reference: the model holds this object
    win32ui::HMENU m_handle;
    P<IWin32WindowSystem> m_windowSystem;
};

/// A menu shown as an MF_POPUP item of its parent menu; command ids come
/// from the top-level menu above it.
class PERU_GUI_WIN32_EXPORT CCoreSubMenu : public CCoreMenu, public virtual ICoreSubMenu {
public:
    /// Inserts the popup item into the parent menu and makes the core menu.
    static P<CCoreSubMenu> create(IMenuModel* model, IWin32WindowSystem* windowSystem);

    CCoreSubMenu(IMenuModel* model, win32ui::HMENU handle, IWin32WindowSystem* windowSystem);
    /// Takes its item out of the parent without destroying this menu's
    /// handle, which the base destroys once.
    ~CCoreSubMenu() override;

    int32_t addItemRecord(IMenuElement* element) override;
    bool removeItemRecord(IMenuElement* element) override;
    void addChild(IMenuElement* element) override;
    void removeChild(IMenuElement* element) override;
    int32_t invokeItem(int32_t id) override;
    void menuChanged() override;
    void setEnabled(bool enabled) override;
    void setText(const String& text) override;

private:
    P<IWin32CoreMenu> m_parent;
};

}  // namespace peru::gui::win32
