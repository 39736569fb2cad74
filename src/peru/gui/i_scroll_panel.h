// peru/gui/i_scroll_panel.h: the generic scroll panel as its core window uses it.
#pragma once

#include <cstdint>

#include "peru/gui/i_layout_item.h"
#include "peru/gui/i_window.h"
#include "peru/p.h"
#include "peru/point.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// The owner of an `ICoreScrollPanel`: lays out the content and top panels
/// and moves the content for a scroll position. GUI thread only.
class PERU_GUI_EXPORT IScrollPanel : public virtual IWindow {
public:
    /// 0 none, 1 horizontal, 2 vertical, 3 both.
    virtual int32_t getScrollbarPolicy() = 0;
    /// A line step as a fraction of the page height.
    virtual double getVerticalStepFraction() = 0;
    /// A line step as a fraction of the page width.
    virtual double getHorizontalStepFraction() = 0;
    virtual bool isWheelScrollingEnabled() = 0;
    /// Told the new scroll position (never negative).
    virtual void setScrollPosition(const CPoint& position) = 0;
    virtual CPoint getScrollPosition() = 0;
    virtual P<ILayoutItem> getContentPanel() = 0;
    virtual P<ILayoutItem> getTopPanel() = 0;
};

}  // namespace peru::gui
