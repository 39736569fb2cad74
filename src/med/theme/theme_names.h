// med/theme/theme_names.h: the theme categories (names and element tags),
// the format names and the number text of "theme.xml".
#pragma once

#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>

#include "med_export.h"

namespace med::theme {

enum EThemeCategory : int { kCategoryTheme = 0, kCategoryLogo = 1, kCategorySubtitle = 2 };
/// Highest value a theme's category may take; others read as 0.
constexpr int kMaxCategory = 10;

/// The localised name of the category ("Unknown" for 3 to 10).
MED_EXPORT wxString categoryName(int category);
/// The tag that marks elements of the category; empty for 0 and 3 to 10.
MED_EXPORT wxString categoryKey(int category);
MED_EXPORT bool containsIgnoringCase(const wxArrayString& list, const wxString& text);
MED_EXPORT wxString formatName43();
MED_EXPORT wxString formatName169();
/// The C library's decimal point, "." when it has none.
MED_EXPORT wxString decimalPoint();
/// "%f" with "." as decimal point under every locale (2.5 gives "2.500000").
MED_EXPORT wxString formatNumber(double value);

}  // namespace med::theme
