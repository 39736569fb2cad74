// peru/gui/win32/core_menu_factories.h: the factories of the five kinds of
// core menu element; the top-level and sub-menus register their handles
// with the factory's window system. The window system registers them.
#pragma once

#include "peru/gui/i_core_menu_factories.h"
#include "peru/gui/win32/i_win32_window_system.h"
#include "peru/object.h"
#include "peru_gui_win32_export.h"

namespace peru::gui::win32 {

/// The shared part: made with `newObject`, GUI thread only. Knows its window
/// system without a reference (the window system holds its factories); a
/// parent model of the wrong kind raises `CCastError`.
class PERU_GUI_WIN32_EXPORT CCoreMenuFactory : public CObject {
public:
    explicit CCoreMenuFactory(IWin32WindowSystem* windowSystem) : m_windowSystem(windowSystem) {}

protected:
    IWin32WindowSystem* getWindowSystem() const { return m_windowSystem; }

private:
    IWin32WindowSystem* m_windowSystem;
};

/// "peru.gui.CoreWindowMenuFactory"
class PERU_GUI_WIN32_EXPORT CCoreWindowMenuFactory : public CCoreMenuFactory,
                                                     public virtual ICoreWindowMenuFactory {
public:
    using CCoreMenuFactory::CCoreMenuFactory;
    P<ICoreWindowMenu> create(IMenuModel* peer) override;
};

/// "peru.gui.CorePopupMenuFactory"
class PERU_GUI_WIN32_EXPORT CCorePopupMenuFactory : public CCoreMenuFactory,
                                                    public virtual ICorePopupMenuFactory {
public:
    using CCoreMenuFactory::CCoreMenuFactory;
    P<ICorePopupMenu> create(IMenuModel* peer) override;
};

/// "peru.gui.CoreSubMenuFactory"
class PERU_GUI_WIN32_EXPORT CCoreSubMenuFactory : public CCoreMenuFactory,
                                                  public virtual ICoreSubMenuFactory {
public:
    using CCoreMenuFactory::CCoreMenuFactory;
    P<ICoreSubMenu> create(IMenuModel* peer) override;
};

/// "peru.gui.CoreMenuItemFactory"
class PERU_GUI_WIN32_EXPORT CCoreMenuItemFactory : public CObject,
                                                   public virtual ICoreMenuItemFactory {
public:
    P<ICoreMenuItem> create(IMenuItemModel* peer) override;
};

/// "peru.gui.CoreMenuSeparatorFactory"
class PERU_GUI_WIN32_EXPORT CCoreMenuSeparatorFactory : public CObject,
                                                        public virtual ICoreMenuSeparatorFactory {
public:
    P<ICoreMenuSeparator> create(IMenuElement* peer) override;
};

}  // namespace peru::gui::win32
