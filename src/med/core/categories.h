// med/core/categories.h: the theme categories and the music-effect categories,
// which are the same list without the user's own themes.
#pragma once

#include <wx/string.h>

#include "med_export.h"

namespace med {

/// Category type of themes: 0 all, 1 the user's own, 2 to 9 the topics.
/// Music effects use the code 0 all, 1 to 8 the same topics.

/// The code of a music effect's exact "memct_" name; anything else gives 0.
MED_EXPORT int musicEffectCategoryFromName(const wxString& name);
/// Codes 1 to 8 give types 2 to 9; everything else 0.
MED_EXPORT int musicEffectCategoryToThemeCategory(int code);
/// Types 2 to 9 give codes 1 to 8; everything else (own themes too) 0.
MED_EXPORT int themeCategoryToMusicEffectCategory(int type);
/// The localised label of types 0 to 9; others give an empty text.
MED_EXPORT wxString themeCategoryLabel(int type);
/// The label of the matching type for codes 0 to 8; others give an empty text.
MED_EXPORT wxString musicEffectCategoryLabel(int code);

}  // namespace med
