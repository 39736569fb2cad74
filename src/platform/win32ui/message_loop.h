// win32ui/message_loop.h: the WM_PAINT that the loop makes for a window
// with something to paint.
#pragma once

#include "win32ui.h"

namespace win32ui {

/// The first window of the calling thread (or `filter`, when not null) whose
/// update region is not empty, as a WM_PAINT message; false when none.
bool findPaintMessage(MSG& message, HWND filter);

}  // namespace win32ui
