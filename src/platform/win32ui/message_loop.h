// win32ui/message_loop.h: the WM_PAINT that the loop makes for a window
// with something to paint, and the translation of keys into characters that
// the base library's loops call.
#pragma once

#include "win32ui.h"

namespace win32ui {

/// The first window of the calling thread (or `filter`, when not null) whose
/// update region is not empty, as a WM_PAINT message; false when none.
bool findPaintMessage(MSG& message, HWND filter);

/// A bit of a key message's flags that Win32 leaves reserved: set on keys of
/// the host's keyboard events, whose characters the host sends itself.
constexpr uint32_t kHostTypedKey = 1u << 25;

/// Registers TranslateMessage as the base library's translation of key
/// messages, so that its loops (the modal loop among them) make characters.
/// Idempotent.
void registerMessageTranslator();

}  // namespace win32ui
