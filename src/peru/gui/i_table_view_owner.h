// peru/gui/i_table_view_owner.h: the generic table window as its core view
// asks it for columns, rows and listeners.
#pragma once

#include <cstdint>

#include "peru/gui/i_table_column.h"
#include "peru/gui/i_table_row.h"
#include "peru/i_frail_enum.h"
#include "peru/p.h"

namespace peru::gui {

/// The generic table window, which owns its core view (the view keeps no
/// reference to it). GUI thread only.
class PERU_GUI_EXPORT ITableViewOwner : public virtual IBase {
public:
    /// The request that the core view's `relayToOwner` passes on unchanged.
    virtual P<IBase> relayedFromCore(IBase* argument) = 0;
    virtual bool getIconsShown() = 0;
    virtual int32_t getColumnCount() = 0;
    virtual P<ITableColumn> getColumn(int32_t index) = 0;
    /// -1 when absent.
    virtual int32_t indexOfColumn(ITableColumn* column) = 0;
    virtual int32_t getRowCount() = 0;
    virtual P<ITableRow> getRow(int32_t index) = 0;
    /// -1 when absent.
    virtual int32_t indexOfRow(ITableRow* row) = 0;
    /// Row-click listeners with their strong-or-weak flags.
    virtual P<IFrailEnum> getRowClickListeners() = 0;
};

}  // namespace peru::gui
