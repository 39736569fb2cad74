// peru/gui/i_table_column.h: a column of a generic table, as its core view
// reads it.
#pragma once

#include <cstdint>

#include "peru/gui/i_table_column_width_limits.h"
#include "peru/p.h"
#include "peru/string.h"

namespace peru::gui {

/// Held by the generic table. GUI thread only.
class PERU_GUI_EXPORT ITableColumn : public virtual IBase {
public:
    /// The header text; null for none.
    virtual String getTitle() = 0;
    /// 1: sized to its content; any other value leaves the width alone.
    virtual int32_t getWidthMode() = 0;
    /// Null: no limits.
    virtual P<ITableColumnWidthLimits> getWidthLimits() = 0;
    /// The cell index the column shows; 0 is the item column with the icon.
    virtual int32_t getSubItem() = 0;
};

}  // namespace peru::gui
