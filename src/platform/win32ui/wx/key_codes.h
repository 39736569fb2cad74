// win32ui/wx/key_codes.h: wx key codes as Win32 virtual keys.
#pragma once

namespace win32ui::wx {

/// The virtual key of a wx key code; 0 for a key Win32 has no code for.
int virtualKeyOf(int wxKeyCode);

}  // namespace win32ui::wx
