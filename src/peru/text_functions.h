// peru/text_functions.h: small functions on zero-terminated texts: two
// comparisons of UTF-16 texts ignoring case and the length of a narrow text.
#pragma once

#include <cstdint>

#include "peru_export.h"

namespace peru {

/// -1, 0 or 1, ignoring the case of ASCII letters only; the low bytes of the
/// characters are compared as signed 8-bit values. A text that is a prefix
/// of the other is smaller.
PERU_EXPORT int wideCompareNoCaseCrt(const char16_t* a, const char16_t* b);

/// -1, 0 or 1 after the simple lowercase mapping of each UTF-16 unit, the
/// mapped values compared unsigned. A text that is a prefix of the other is
/// smaller.
PERU_EXPORT int wideCompareNoCase(const char16_t* a, const char16_t* b);

/// The number of bytes before the terminating zero byte.
PERU_EXPORT int textLength(const char* text);

}  // namespace peru
