// peru/gui/win32/core_top_level_menu.h: `CCoreTopLevelMenu`, a menu that
// numbers the commands of every item below it from 1000 and keeps its
// children's enabled wishes while it is disabled; its two kinds, the menu
// bar `CCoreWindowMenu` and the context menu `CCorePopupMenu`.
#pragma once

#include <vector>

#include "peru/gui/i_core_popup_menu.h"
#include "peru/gui/i_core_window_menu.h"
#include "peru/gui/win32/core_menu.h"

namespace peru::gui::win32 {

/// Made through `CCoreWindowMenu::create` or `CCorePopupMenu::create`;
/// held by its model. GUI thread only. Command ids grow for its whole life
/// and are never reused; an id without record activates nothing.
class PERU_GUI_WIN32_EXPORT CCoreTopLevelMenu : public CCoreMenu {
public:
    struct ItemRecord {
        IMenuElement* element;  // the item model; no reference
        int32_t id;
    };
    struct ChildRecord {
        IMenuElement* element;  // no reference
        bool reenable;
    };

    CCoreTopLevelMenu(IMenuModel* model, win32ui::HMENU handle,
                      IWin32WindowSystem* windowSystem);

    int32_t addItemRecord(IMenuElement* element) override;
    bool removeItemRecord(IMenuElement* element) override;
    void addChild(IMenuElement* element) override;
    void removeChild(IMenuElement* element) override;
    /// The item's `activate` result; 0 when no record has `id`.
    int32_t invokeItem(int32_t id) override;
    /// Disabling remembers which children were enabled; enabling restores
    /// exactly those.
    void setEnabled(bool enabled) override;
    /// While the menu is disabled only the wish is kept.
    void setItemEnabled(IMenuElement* element, bool enabled) override;

private:
    ChildRecord* findChild(IMenuElement* element);

    std::vector<ItemRecord> m_itemRecords;
    std::vector<ChildRecord> m_childRecords;
    int32_t m_nextCommandId = 1000;
};

/// A menu bar (CreateMenu) shown in the model's window.
class PERU_GUI_WIN32_EXPORT CCoreWindowMenu : public CCoreTopLevelMenu,
                                              public virtual ICoreWindowMenu {
public:
    static P<CCoreWindowMenu> create(IMenuModel* model, IWin32WindowSystem* windowSystem);
    using CCoreTopLevelMenu::CCoreTopLevelMenu;
    /// Redraws the bar of the window that shows it.
    void menuChanged() override;
};

/// A context menu (CreatePopupMenu) shown with TrackPopupMenu.
class PERU_GUI_WIN32_EXPORT CCorePopupMenu : public CCoreTopLevelMenu,
                                             public virtual ICorePopupMenu {
public:
    static P<CCorePopupMenu> create(IMenuModel* model, IWin32WindowSystem* windowSystem);
    using CCoreTopLevelMenu::CCoreTopLevelMenu;
    void menuChanged() override {}
    /// Raises `CCastError` for a window of another toolkit; 0 for a window
    /// without core window.
    int32_t showPopup(IWindow* window, const CPoint& point) override;
};

}  // namespace peru::gui::win32
