// peru/gui/win32/core_control_factories.h: the factories of the table
// views, the check box and the tab view, each keeping the window system it
// makes its controls under. The window system registers them.
#pragma once

#include "peru/gui/i_core_control_factory.h"
#include "peru/gui/win32/i_win32_window_system.h"
#include "peru/object.h"
#include "peru_gui_win32_export.h"

namespace peru::gui::win32 {

/// The shared part: made with `newObject`, GUI thread only; raises what the
/// control's `create` raises.
class PERU_GUI_WIN32_EXPORT CCoreControlFactory : public CObject,
                                                  public virtual ICoreControlFactory {
public:
    explicit CCoreControlFactory(IWin32WindowSystem* windowSystem)
        : m_windowSystem(windowSystem) {}

protected:
    IWin32WindowSystem* getWindowSystem() const { return m_windowSystem.get(); }

private:
    P<IWin32WindowSystem> m_windowSystem;
};

/// "peru.gui.CoreTableViewFactory"
class PERU_GUI_WIN32_EXPORT CCoreTableViewFactory : public CCoreControlFactory {
public:
    using CCoreControlFactory::CCoreControlFactory;
    P<ICoreWindow> createCoreControl(IWindow* owner) override;
};

/// "peru.gui.CoreCheckTableViewFactory"
class PERU_GUI_WIN32_EXPORT CCoreCheckTableViewFactory : public CCoreControlFactory {
public:
    using CCoreControlFactory::CCoreControlFactory;
    P<ICoreWindow> createCoreControl(IWindow* owner) override;
};

/// "peru.gui.CoreCheckBoxFactory"
class PERU_GUI_WIN32_EXPORT CCoreCheckBoxFactory : public CCoreControlFactory {
public:
    using CCoreControlFactory::CCoreControlFactory;
    P<ICoreWindow> createCoreControl(IWindow* owner) override;
};

/// "peru.gui.CoreTabViewFactory"
class PERU_GUI_WIN32_EXPORT CCoreTabViewFactory : public CCoreControlFactory {
public:
    using CCoreControlFactory::CCoreControlFactory;
    P<ICoreWindow> createCoreControl(IWindow* owner) override;
};

}  // namespace peru::gui::win32
