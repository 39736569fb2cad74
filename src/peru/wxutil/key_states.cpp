// peru/wxutil/key_states.cpp: the toolkit's key-state query.
#include "peru/wxutil/key_states.h"

#include <wx/utils.h>

namespace wxutil {

bool isAltKeyDown() { return wxGetKeyState(WXK_ALT); }
bool isControlKeyDown() { return wxGetKeyState(WXK_CONTROL); }
bool isShiftKeyDown() { return wxGetKeyState(WXK_SHIFT); }

}  // namespace wxutil
