// peru/wxutil/owner_centring.h: a dialog centred on its owner where a
// window manager places new windows by its own rules.
#pragma once

#include "peru_wxutil_export.h"

class wxTopLevelWindow;

namespace wxutil {

/// Centres `window` on its owner now, and again once the event loop that
/// shows it runs, whenever it is shown and when it is first active: a window
/// manager may put a new window where it likes and honours only a move made
/// after that. Call once, before showing it. Main thread.
PERU_WXUTIL_EXPORT void centreOnOwnerOnceShown(wxTopLevelWindow& window);

}  // namespace wxutil
