// med/row_list_box/i_dynamic_row_list_box_select_time_listener.h: the row list box's listener for
// clicks that pick a time rather than an item.
#pragma once

#include "peru/i_base.h"

namespace med {

class CDynamicRowListBox;

/// Implemented by the list box's owner; the list box keeps a plain pointer
/// and calls it on the main thread from its event handlers.
class IDynamicRowListBoxSelectTimeListener : public virtual peru::IBase {
public:
    /// Button 1: a double click anywhere or a left press on empty space;
    /// button 2: a right press on empty space. `seconds` is the time under
    /// the press.
    virtual void onSelectTime(CDynamicRowListBox* listBox, double seconds, int button) = 0;
};

}  // namespace med
