// med/row_list_box/i_dynamic_row_item_change_listener.h: the row list box's listener for
// items that join the selection or leave the list.
#pragma once

#include "peru/i_base.h"

namespace med {

class CDynamicRowListBox;
class CDynamicRowListBoxRowItem;

/// Implemented by the list box's owner; the list box keeps a plain pointer
/// and calls it on the main thread from its event handlers.
class IDynamicRowItemChangeListener : public virtual peru::IBase {
public:
    /// When an item joins the selection with notification.
    virtual void onItemSelected(CDynamicRowListBox* listBox, CDynamicRowListBoxRowItem* item) = 0;
    /// After an item was removed, and once more after the context-menu
    /// delete.
    virtual void onItemRemoved(CDynamicRowListBox* listBox, CDynamicRowListBoxRowItem* item) = 0;
};

}  // namespace med
