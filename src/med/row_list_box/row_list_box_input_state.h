// med/row_list_box/row_list_box_input_state.h: the mouse button and modifier keys the row
// list box asks for while it handles the mouse and the keys.
#pragma once

#include "med_export.h"

namespace med {

/// What the row list box reads of the input devices' state. Main thread.
class IRowListBoxInputState {
public:
    virtual ~IRowListBoxInputState() = default;
    virtual bool isLeftButtonDown() const = 0;
    virtual bool isControlDown() const = 0;
    virtual bool isShiftDown() const = 0;
    virtual bool isAltDown() const = 0;
};

/// The toolkit's answers (the modifier keys through `wxutil`'s queries); a
/// process-wide constant object.
MED_EXPORT const IRowListBoxInputState& getToolkitInputState();

}  // namespace med
