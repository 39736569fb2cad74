// peru/wxutil/key_states.h: whether a modifier key is held now (needs a
// display).
#pragma once

#include "peru_wxutil_export.h"

namespace wxutil {

PERU_WXUTIL_EXPORT bool isAltKeyDown();
PERU_WXUTIL_EXPORT bool isControlKeyDown();
PERU_WXUTIL_EXPORT bool isShiftKeyDown();

}  // namespace wxutil
