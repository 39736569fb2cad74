// peru/gui/i_table_column_width_limits.h: the least and greatest width of a
// table column.
#pragma once

#include "peru/gui/i_width_measure.h"
#include "peru/p.h"

namespace peru::gui {

/// Held by its column. GUI thread only.
class PERU_GUI_EXPORT ITableColumnWidthLimits : public virtual IBase {
public:
    /// Null: no limit.
    virtual P<IWidthMeasure> getMinimum() = 0;
    virtual P<IWidthMeasure> getMaximum() = 0;
};

}  // namespace peru::gui
