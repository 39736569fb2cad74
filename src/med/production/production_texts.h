// med/production/production_texts.h: the production wizard's translated texts
// as the toolkit's strings.
#pragma once

#include <wx/string.h>

#include "med_production_export.h"

namespace med {

/// The translation of `key`, else the English `defaultText`. Any thread.
MED_PRODUCTION_EXPORT wxString localizeProductionText(const char* key, const char* defaultText);

}  // namespace med
