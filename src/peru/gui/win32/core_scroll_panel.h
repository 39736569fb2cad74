// peru/gui/win32/core_scroll_panel.h: `CCoreScrollPanel`, the outer window
// of a scroll panel, which carries the scroll bars, and its factory. The two
// inner panels are in core_scroll_sub_panels.h.
#pragma once

#include <cstdint>

#include "peru/gui/i_core_scroll_panel.h"
#include "peru/gui/i_core_scroll_panel_factory.h"
#include "peru/gui/i_scroll_panel.h"
#include "peru/gui/win32/core_window.h"
#include "peru_gui_win32_export.h"

namespace peru::gui::win32 {

/// Made by `create` (or its factory) for a generic scroll panel, its owner,
/// which holds it and which it knows without a reference. It computes the
/// page, steps and ranges, shows the bars the content needs, and turns bar
/// clicks, thumb drags and the wheel into scroll positions for the owner.
/// GUI thread only. Creation raises as `createControlWindow` does.
class PERU_GUI_WIN32_EXPORT CCoreScrollPanel : public CCoreWindow, public virtual ICoreScrollPanel {
public:
    CCoreScrollPanel(IScrollPanel* owner, IWin32WindowSystem* windowSystem, win32ui::HWND hwnd,
                     bool ownsWindow);
    /// A new panel window under the owner's parent; `owner` must offer
    /// `IScrollPanel` (else `CCastError`).
    static P<CCoreScrollPanel> create(IWindow* owner, IWin32WindowSystem* windowSystem);

    // ICoreScrollPanel
    void setScrollbarPolicy(int32_t policy) override;
    void setScrollPosition(const CPoint& position) override;
    void setHorizontalStepFraction(double fraction) override;
    void setVerticalStepFraction(double fraction) override;
    void setWheelScrollingEnabled(bool enabled) override { m_wheelScrolling = enabled; }
    CSize getPageSize() override;
    CSize computePageSize(const CSize& size) override;
    void updateScrollbars() override;

    SLayoutSize computeSizeRequest(int32_t kind) override;
    CSize clientToFrameSize(const CSize& size) override;

    int32_t getLineStepX() const { return m_lineStepX; }
    int32_t getLineStepY() const { return m_lineStepY; }
    int32_t getPageStepX() const { return m_pageStepX; }
    int32_t getPageStepY() const { return m_pageStepY; }
    int32_t getMaxScrollX() const { return m_maxScrollX; }
    int32_t getMaxScrollY() const { return m_maxScrollY; }

protected:
    bool onScroll(win32ui::LRESULT& result, win32ui::UINT message, uint32_t code,
                  win32ui::HWND scrollBar) override;
    bool onMouseWheel(win32ui::LRESULT& result, uint32_t keyState, int32_t delta,
                      const CPoint& point) override;

private:
    /// The page of an outer size for these content and top-panel sizes.
    CSize pageFor(const CSize& outer, const CSize& content, const CSize& top) const;
    CSize contentSize();
    CSize topSize();

    IScrollPanel* m_owner;  // no reference: the owner holds this object
    int32_t m_lineStepX = 0;
    int32_t m_lineStepY = 0;
    int32_t m_pageStepX = 0;
    int32_t m_pageStepY = 0;
    int32_t m_scrollbarPolicy = 0;
    bool m_wheelScrolling = false;
    int32_t m_maxScrollX = 0;
    int32_t m_maxScrollY = 0;
};

/// Registered under "peru.gui.CoreScrollPanelFactory"; keeps the window
/// system without a reference (the window system holds its factories).
class PERU_GUI_WIN32_EXPORT CCoreScrollPanelFactory : public CObject,
                                                      public virtual ICoreScrollPanelFactory {
public:
    explicit CCoreScrollPanelFactory(IWin32WindowSystem* windowSystem)
        : m_windowSystem(windowSystem) {}
    P<ICoreScrollPanel> create(IWindow* peer, const PFrail<IBase>& reference) override;

private:
    IWin32WindowSystem* m_windowSystem;
};

}  // namespace peru::gui::win32
