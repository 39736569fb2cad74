// peru/win32/os/collation.h: the C library's locale-dependent collation of
// wide strings (wide strings are UTF-32 here).
#pragma once

#include <cstdint>

#include "peru_export.h"

namespace peru::win32::os {

/// wcscoll of two zero-terminated code-point texts under the current
/// LC_COLLATE; negative, 0 or positive. In the "C" locale this is code-point
/// order.
PERU_EXPORT int collateCodePoints(const uint32_t* first, const uint32_t* second);

}  // namespace peru::win32::os
