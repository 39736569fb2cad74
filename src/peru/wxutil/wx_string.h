// peru/wxutil/wx_string.h: texts across the toolkit boundary (wxString holds
// UTF-32 on GTK, peru::String any of its encodings).
#pragma once

#include <wx/string.h>

#include "peru/string.h"
#include "peru_wxutil_export.h"

namespace wxutil {

/// The same characters as a wxString; the null string gives the empty text.
PERU_WXUTIL_EXPORT wxString toWxString(const peru::String& text);
/// The same characters as a peru::String (UTF-16).
PERU_WXUTIL_EXPORT peru::String fromWxString(const wxString& text);

/// `peru::localize` of the key with the English default, as a wxString.
PERU_WXUTIL_EXPORT wxString localizeWx(const peru::String& key, const peru::String& defaultText);

}  // namespace wxutil
