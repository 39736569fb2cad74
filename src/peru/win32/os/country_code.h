// peru/win32/os/country_code.h: the user's country as its international
// dialling code (49 Germany, 81 Japan, 1 North America), from the telephone
// category of the environment's locale (LC_ALL, LC_TELEPHONE, LANG).
#pragma once

#include "peru_export.h"

namespace peru::win32::os {

/// The dialling code; 0 when the locale cannot be made or names none.
PERU_EXPORT int getUserCountryCode();

/// Makes `getUserCountryCode` answer `code` until called with -1, so tests
/// need no locale of every country. Not for concurrent use with the getter.
PERU_EXPORT void setUserCountryCodeForTesting(int code);

}  // namespace peru::win32::os
