// peru/wxutil/key_states.h: whether a modifier key is held now (needs a
// display, unless a test has fixed the answers).
#pragma once

#include "peru_wxutil_export.h"

namespace wxutil {

PERU_WXUTIL_EXPORT bool isAltKeyDown();
PERU_WXUTIL_EXPORT bool isControlKeyDown();
PERU_WXUTIL_EXPORT bool isShiftKeyDown();

/// Makes the three queries answer these values, without a display, until
/// `clearKeyStatesForTesting`. Main thread only.
PERU_WXUTIL_EXPORT void setKeyStatesForTesting(bool alt, bool control, bool shift);
PERU_WXUTIL_EXPORT void clearKeyStatesForTesting();

}  // namespace wxutil
