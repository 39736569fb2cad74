// peru/wxgui/key_state.h: the key state of the keyboard manager answered by
// wxWidgets. Kept out of the base library so that it links no toolkit.
#pragma once

#include <cstdint>

#include "peru_wxgui_export.h"

namespace peru::wxgui {

/// The wxWidgets key code of a virtual-key code; 0 when it has none.
PERU_WXGUI_EXPORT int toWxKeyCode(int32_t virtualKey);

/// Installs the wxWidgets query into the keyboard manager. Call on the GUI
/// thread once the application (and so its display) exists.
PERU_WXGUI_EXPORT void installKeyStateQuery();

}  // namespace peru::wxgui
