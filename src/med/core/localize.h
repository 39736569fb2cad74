// med/core/localize.h: the editor's lookup of a translated text.
#pragma once

#include <wx/string.h>

#include "peru/string.h"
#include "med_export.h"

namespace med {

/// The translation of the dotted `key` in the process-wide localizer, else
/// `defaultText` (the English text; empty stays empty). Any thread.
MED_EXPORT peru::String localize(const peru::String& key, const peru::String& defaultText);
/// The same as the toolkit's string, for window texts.
MED_EXPORT wxString localizeToWx(const char* key, const char* defaultText);

}  // namespace med
