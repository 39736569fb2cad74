// peru/win32/os/c_locale.h: printf and strtod under the "C" locale, whatever
// locale the process runs in (the toolkit sets LC_NUMERIC to the user's
// language, but number texts always use "." and no digit groups).
#pragma once

#include <cstddef>

#include "peru_export.h"

namespace peru::win32::os {

/// snprintf of one double with `spec` (one printf field for a double, nothing
/// else) under the "C" locale. Answers the length of the whole text, as
/// snprintf does, or -1 when the C library refuses (a text too long for an
/// int).
PERU_EXPORT int formatDoubleInCLocale(char* buffer, size_t size, const char* spec, double value);

/// strtod under the "C" locale. `end` (may be null) receives the first byte
/// not read.
PERU_EXPORT double parseDoubleInCLocale(const char* text, const char** end);

}  // namespace peru::win32::os
