// med/localize.h: the editor's lookup of a translated text.
#pragma once

#include "peru/string.h"
#include "med_export.h"

namespace med {

/// The translation of the dotted `key` in the process-wide localizer, else
/// `defaultText` (the English text; empty stays empty). Any thread.
MED_EXPORT peru::String localize(const peru::String& key, const peru::String& defaultText);

}  // namespace med
