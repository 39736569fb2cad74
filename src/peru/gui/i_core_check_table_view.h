// peru/gui/i_core_check_table_view.h: the platform peer of a table with a
// check box in front of each row.
#pragma once

#include "peru/gui/i_core_table_view.h"

namespace peru::gui {

/// Made by the check-table-view factory; held by its owner. GUI thread only.
class PERU_GUI_EXPORT ICoreCheckTableView : public virtual ICoreTableView {
public:
    /// Both must be platform icons (`CCastError` otherwise).
    virtual void setCheckIcons(IBase* unchecked, IBase* checked) = 0;
};

}  // namespace peru::gui
