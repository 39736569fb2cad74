// peru/gui/i_core_scroll_panel.h: the platform half of a scroll panel: scroll bars,
// steps and the visible page.
#pragma once

#include <cstdint>

#include "peru/gui/i_core_window.h"
#include "peru/point.h"
#include "peru/size.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Made by the window system's scroll-panel factory for an `IScrollPanel`,
/// held by it. GUI thread only. Ranges and bars change only in
/// `updateScrollbars`, which the owner calls after it changed the content,
/// the top panel or the size.
class PERU_GUI_EXPORT ICoreScrollPanel : public virtual ICoreWindow {
public:
    /// 0 none, 1 horizontal, 2 vertical, 3 both; ends in `updateScrollbars`.
    virtual void setScrollbarPolicy(int32_t policy) = 0;
    /// Moves the thumbs only.
    virtual void setScrollPosition(const CPoint& position) = 0;
    /// The new fraction is read back from the owner, which stores it first.
    virtual void setHorizontalStepFraction(double fraction) = 0;
    virtual void setVerticalStepFraction(double fraction) = 0;
    virtual void setWheelScrollingEnabled(bool enabled) = 0;
    /// The visible part of the content at the panel's current size.
    virtual CSize getPageSize() = 0;
    /// The visible part for an outer size, the panels at their minimum.
    virtual CSize computePageSize(const CSize& size) = 0;
    /// Recomputes steps and ranges and shows the bars the content needs.
    virtual void updateScrollbars() = 0;
};

}  // namespace peru::gui
