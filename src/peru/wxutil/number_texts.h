// peru/wxutil/number_texts.h: numbers to and from the texts of the editor's
// files and dialogs, and the duration text. Numbers never follow the user's
// locale: the decimal point is always ".".
#pragma once

#include <wx/string.h>

#include "peru_wxutil_export.h"

namespace wxutil {

/// The decimal number of `text`; the default when it is not one.
PERU_WXUTIL_EXPORT long stringToLong(const wxString& text, long defaultValue);
/// "%d".
PERU_WXUTIL_EXPORT wxString intToString(int value);
/// The number of `text` (`peru::String::toDouble`); the default for the
/// empty text and for any text that is not a number.
PERU_WXUTIL_EXPORT double stringToDouble(const wxString& text, double defaultValue);
/// "%f": six decimals, nothing trimmed, "." as decimal point (0.5 gives
/// "0.500000" under every locale).
PERU_WXUTIL_EXPORT wxString doubleToString(double value);
/// The decimal point of the C library's current locale; "." when it has
/// none.
PERU_WXUTIL_EXPORT wxString getDecimalSeparator();

/// "mm:ss", with "hh:" before it from one hour on (75 gives "01:15", 3725
/// "01:02:05", 100 hours "100:00:00"). Negative values give negative parts
/// ("00:-5" for -5).
PERU_WXUTIL_EXPORT wxString formatDuration(int seconds);

}  // namespace wxutil
