// peru/gui/win32/core_scroll_sub_panels.h: the content panel and the top
// panel inside a scroll panel, plain core windows under window classes of
// their own, and their factories.
#pragma once

#include "peru/gui/i_core_scroll_content_panel.h"
#include "peru/gui/i_core_scroll_content_panel_factory.h"
#include "peru/gui/i_core_scroll_top_panel.h"
#include "peru/gui/i_core_scroll_top_panel_factory.h"
#include "peru/gui/win32/core_window.h"
#include "peru_gui_win32_export.h"

namespace peru::gui::win32 {

/// Made by `create` for the scroll panel's content window, held by it. GUI
/// thread only; creation raises as `createControlWindow` does.
class PERU_GUI_WIN32_EXPORT CCoreScrollContentPanel : public CCoreWindow,
                                                      public virtual ICoreScrollContentPanel {
public:
    using CCoreWindow::CCoreWindow;
    static P<CCoreScrollContentPanel> create(IWindow* owner, IWin32WindowSystem* windowSystem);
};

/// Made by `create` for the scroll panel's top band, held by it. GUI thread
/// only; creation raises as `createControlWindow` does.
class PERU_GUI_WIN32_EXPORT CCoreScrollTopPanel : public CCoreWindow,
                                                  public virtual ICoreScrollTopPanel {
public:
    using CCoreWindow::CCoreWindow;
    static P<CCoreScrollTopPanel> create(IWindow* owner, IWin32WindowSystem* windowSystem);
};

/// Registered under "peru.gui.CoreScrollContentPanelFactory"; keeps the
/// window system without a reference.
class PERU_GUI_WIN32_EXPORT CCoreScrollContentPanelFactory
    : public CObject,
      public virtual ICoreScrollContentPanelFactory {
public:
    explicit CCoreScrollContentPanelFactory(IWin32WindowSystem* windowSystem)
        : m_windowSystem(windowSystem) {}
    P<ICoreScrollContentPanel> create(IWindow* peer, const PFrail<IBase>& reference) override;

private:
    IWin32WindowSystem* m_windowSystem;
};

/// Registered under "peru.gui.CoreScrollTopPanelFactory"; keeps the window
/// system without a reference.
class PERU_GUI_WIN32_EXPORT CCoreScrollTopPanelFactory : public CObject,
                                                         public virtual ICoreScrollTopPanelFactory {
public:
    explicit CCoreScrollTopPanelFactory(IWin32WindowSystem* windowSystem)
        : m_windowSystem(windowSystem) {}
    P<ICoreScrollTopPanel> create(IWindow* peer, const PFrail<IBase>& reference) override;

private:
    IWin32WindowSystem* m_windowSystem;
};

}  // namespace peru::gui::win32
