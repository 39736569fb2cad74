// med/row_list_box/i_dynamic_row_list_box_resize_listener.h: the row list box's listener for
// the resizing of an item by its edge.
#pragma once

#include "peru/i_base.h"

namespace med {

class CDynamicRowListBox;

/// Implemented by the list box's owner; the list box keeps a plain pointer
/// and calls it on the main thread from its event handlers.
class IDynamicRowListBoxResizeListener : public virtual peru::IBase {
public:
    virtual void onResizeStart(CDynamicRowListBox* listBox, int rowIndex, int itemIndex) = 0;
    /// At every step of the default resize; both come in as -1, and a value
    /// above 0 is a limit in seconds.
    virtual void getResizeLimits(CDynamicRowListBox* listBox, int rowIndex, int itemIndex,
                                 double& minDuration, double& maxDuration) = 0;
    /// When the edge drag ends without cancelling; `x` is the mouse x plus
    /// the scroll offset.
    virtual void onResizeEnd(CDynamicRowListBox* listBox, int rowIndex, int itemIndex, int x) = 0;
};

}  // namespace med
