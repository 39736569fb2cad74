// peru/gui/win32/core_control_factories.h: the factories of the table
// views, the check box and the tab view. The window system registers them;
// the other controls keep their factory beside the control.
#pragma once

#include "peru/gui/i_core_check_box_factory.h"
#include "peru/gui/i_core_check_table_view_factory.h"
#include "peru/gui/i_core_tab_view_factory.h"
#include "peru/gui/i_core_table_view_factory.h"
#include "peru/gui/win32/i_win32_window_system.h"
#include "peru/object.h"
#include "peru_gui_win32_export.h"

namespace peru::gui::win32 {

/// The shared part: made with `newObject`, GUI thread only; raises what the
/// control's `create` raises. Knows its window system without a reference
/// (the window system holds its factories).
class PERU_GUI_WIN32_EXPORT CCoreControlFactory : public CObject {
public:
    explicit CCoreControlFactory(IWin32WindowSystem* windowSystem) : m_windowSystem(windowSystem) {}

protected:
    IWin32WindowSystem* getWindowSystem() const { return m_windowSystem; }

private:
    IWin32WindowSystem* m_windowSystem;
};

/// "peru.gui.CoreTableViewFactory"
class PERU_GUI_WIN32_EXPORT CCoreTableViewFactory : public CCoreControlFactory,
                                                    public virtual ICoreTableViewFactory {
public:
    using CCoreControlFactory::CCoreControlFactory;
    P<ICoreTableView> create(IWindow* peer, const PFrail<IBase>& reference) override;
};

/// "peru.gui.CoreCheckTableViewFactory"
class PERU_GUI_WIN32_EXPORT CCoreCheckTableViewFactory : public CCoreControlFactory,
                                                         public virtual ICoreCheckTableViewFactory {
public:
    using CCoreControlFactory::CCoreControlFactory;
    P<ICoreCheckTableView> create(IWindow* peer, const PFrail<IBase>& reference) override;
};

/// "peru.gui.CoreCheckBoxFactory"
class PERU_GUI_WIN32_EXPORT CCoreCheckBoxFactory : public CCoreControlFactory,
                                                   public virtual ICoreCheckBoxFactory {
public:
    using CCoreControlFactory::CCoreControlFactory;
    P<ICoreCheckBox> create(IWindow* peer, const PFrail<IBase>& reference) override;
};

/// "peru.gui.CoreTabViewFactory"
class PERU_GUI_WIN32_EXPORT CCoreTabViewFactory : public CCoreControlFactory,
                                                  public virtual ICoreTabViewFactory {
public:
    using CCoreControlFactory::CCoreControlFactory;
    P<ICoreTabView> create(IWindow* peer, const PFrail<IBase>& reference) override;
};

}  // namespace peru::gui::win32
