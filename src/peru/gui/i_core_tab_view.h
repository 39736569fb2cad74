// peru/gui/i_core_tab_view.h: the platform peer of a tab window.
#pragma once

#include <cstdint>

#include "peru/gui/i_core_window.h"
#include "peru/gui/i_tab_page.h"

namespace peru::gui {

/// Made by the tab-view factory; held by its owner. GUI thread only.
class PERU_GUI_EXPORT ICoreTabView : public virtual ICoreWindow {
public:
    virtual void insertTab(int32_t index, ITabPage* page) = 0;
    virtual void removeTab(ITabPage* page, int32_t index) = 0;
    virtual void removeAllTabs() = 0;
    /// Does not tell the owner.
    virtual void selectTab(ITabPage* page, int32_t index) = 0;
    virtual void updateTab(ITabPage* page) = 0;
};

}  // namespace peru::gui
