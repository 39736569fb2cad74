// med/row_list_box/i_dynamic_row_list_box_drag_listener.h: the row list box's listener for
// a drag of items in the row list box.
#pragma once

#include "peru/i_base.h"

namespace med {

class CDynamicRowListBox;

/// Implemented by the list box's owner; the list box keeps a plain pointer
/// and calls it on the main thread from its event handlers.
class IDynamicRowListBoxDragListener : public virtual peru::IBase {
public:
    /// With the pressed item's row and index.
    virtual void onDragStart(CDynamicRowListBox* listBox, int rowIndex, int itemIndex) = 0;
    /// At every mouse move of the drag.
    virtual void onDragMove(CDynamicRowListBox* listBox, int rowIndex, int itemIndex) = 0;
    /// When the drag ends without cancelling; `x` is the mouse x plus the
    /// scroll offset.
    virtual void onDrop(CDynamicRowListBox* listBox, int rowIndex, int itemIndex, int x) = 0;
};

}  // namespace med
