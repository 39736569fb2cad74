// peru/gui/i_core_table_view.h: the platform peer of a table: the owner
// reports its column and row changes here.
#pragma once

#include <cstdint>

#include "peru/gui/i_core_window.h"
#include "peru/gui/i_table_column.h"
#include "peru/gui/i_table_row.h"
#include "peru/gui/i_table_view_row_click_listener.h"
#include "peru/p.h"

namespace peru::gui {

/// Made by the table-view factory for its owner, which holds it. GUI thread
/// only. Insertion reports take the index first, removals the item first.
class PERU_GUI_EXPORT ICoreTableView : public virtual ICoreWindow {
public:
    /// Passes `argument` to the owner's `relayedFromCore`; its answer.
    virtual P<IBase> relayToOwner(IBase* argument) = 0;
    virtual void setIconsShown(bool shown) = 0;
    virtual void ensureRowVisible(int32_t index) = 0;
    virtual void onColumnInserted(int32_t index, ITableColumn* column) = 0;
    virtual void onColumnRemoved(ITableColumn* column, int32_t index) = 0;
    virtual void onColumnsCleared() = 0;
    virtual void onColumnMoved(int32_t newIndex, ITableColumn* column, int32_t oldIndex) = 0;
    /// The owner's index of `column`; -1 when absent.
    virtual int32_t indexOfColumn(ITableColumn* column) = 0;
    virtual void onRowInserted(int32_t index, ITableRow* row) = 0;
    virtual void onRowRemoved(ITableRow* row, int32_t index) = 0;
    virtual void removeAllRows() = 0;
    virtual void moveSelectedRowsUp() = 0;
    virtual void moveSelectedRowsDown() = 0;
    virtual void onRowMoved(int32_t newIndex, ITableRow* row, int32_t oldIndex) = 0;
    /// -1 when absent.
    virtual int32_t indexOfRow(ITableRow* row) = 0;
    /// `value` is not used.
    virtual void rowChanged(ITableRow* row, IBase* value) = 0;
    virtual void rowChanged(ITableRow* row) = 0;
    /// The row's index; -1 when absent.
    virtual int32_t rowStateChanged(ITableRow* row) = 0;
    virtual int32_t redrawRow(ITableRow* row) = 0;
    virtual void columnChanged(ITableColumn* column) = 0;
    virtual int32_t columnWidthChanged(ITableColumn* column) = 0;
    virtual void addRowClickListener(ITableViewRowClickListener* listener) = 0;
    virtual void addWeakRowClickListener(ITableViewRowClickListener* listener) = 0;
    /// False when it was not registered.
    virtual bool removeRowClickListener(ITableViewRowClickListener* listener) = 0;
};

}  // namespace peru::gui
