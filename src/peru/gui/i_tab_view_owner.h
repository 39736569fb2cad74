// peru/gui/i_tab_view_owner.h: the generic tab window as its core view asks
// it for pages and tells it of the user's choice.
#pragma once

#include <cstdint>

#include "peru/gui/i_layout_item.h"
#include "peru/gui/i_tab_page.h"
#include "peru/p.h"

namespace peru::gui {

/// The generic tab window, which owns its core view (no reference back).
/// GUI thread only.
class PERU_GUI_EXPORT ITabViewOwner : public virtual IBase {
public:
    virtual int32_t getPageCount() = 0;
    virtual P<ITabPage> getPage(int32_t index) = 0;
    virtual int32_t indexOfPage(ITabPage* page) = 0;
    /// -1 for none.
    virtual int32_t getSelectedIndex() = 0;
    /// The user chose `page` at `index`; null and -1 for none.
    virtual void pageSelected(ITabPage* page, int32_t index) = 0;
    /// The item that holds the pages' content.
    virtual P<ILayoutItem> getContentArea() = 0;
};

}  // namespace peru::gui
