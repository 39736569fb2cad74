// med/row_list_box/row_list_box_input_state.cpp: the toolkit's input state.
#include "med/row_list_box/row_list_box_input_state.h"

#include <wx/mousestate.h>
#include <wx/utils.h>

#include "peru/wxutil/key_states.h"

namespace med {

namespace {
// Answers each question about the left button and the modifier keys by asking the toolkit afresh,
// so nothing is remembered between calls. The class has no data, which lets one shared constant
// object serve every caller.
class CToolkitInputState : public IRowListBoxInputState {
public:
    bool isLeftButtonDown() const override { return wxGetMouseState().LeftIsDown(); }
    bool isControlDown() const override { return wxutil::isControlKeyDown(); }
    bool isShiftDown() const override { return wxutil::isShiftKeyDown(); }
    bool isAltDown() const override { return wxutil::isAltKeyDown(); }
};
}  // namespace

const IRowListBoxInputState& getToolkitInputState() {
    static const CToolkitInputState state;  // holds no data
    return state;
}

}  // namespace med
