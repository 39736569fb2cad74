// peru/gui/i_check_table_view_owner.h: a table owner that gives check icons.
#pragma once

#include "peru/gui/i_table_view_owner.h"

namespace peru::gui {

/// The generic check table window. GUI thread only.
class PERU_GUI_EXPORT ICheckTableViewOwner : public virtual ITableViewOwner {
public:
    /// Platform icons; null for none.
    virtual P<IBase> getUncheckedIcon() = 0;
    virtual P<IBase> getCheckedIcon() = 0;
};

}  // namespace peru::gui
