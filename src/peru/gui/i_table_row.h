// peru/gui/i_table_row.h: a row of a generic table, as its core view reads
// and updates it.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/p.h"
#include "peru/string.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Row state bits shared by the table and its core view.
constexpr int32_t kTableRowSelected = 1;
constexpr int32_t kTableRowFocused = 2;
constexpr int32_t kTableRowChecked = 4;

/// Held by the generic table. GUI thread only.
class PERU_GUI_EXPORT ITableRow : public virtual IBase {
public:
    /// Null: an empty cell.
    virtual String getCellText(int32_t column) = 0;
    /// Null for none; otherwise a platform icon.
    virtual P<IBase> getIcon() = 0;
    /// The state bits of `mask`.
    virtual int32_t getState(int32_t mask) = 0;
    /// Sets the bits of `mask` to those of `bits`.
    virtual void setState(int32_t bits, int32_t mask) = 0;
    /// The core view's record of the row; kept by the row.
    virtual void setRowData(IBase* data) = 0;
    virtual P<IBase> getRowData() = 0;
};

}  // namespace peru::gui
