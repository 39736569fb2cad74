// peru/gui/i_table_view_row_click_listener.h: told of double-clicked rows.
#pragma once

#include "peru/i_base.h"
#include "peru_gui_export.h"

namespace peru::gui {

class ITableRow;
class ITableViewOwner;

/// Registered with a table view. GUI thread only.
class PERU_GUI_EXPORT ITableViewRowClickListener : public virtual IBase {
public:
    virtual void onRowDoubleClicked(ITableViewOwner* owner, ITableRow* row) = 0;
};

}  // namespace peru::gui
