/*
 * Maps category numbers to a translated name for display and to a fixed tag for marking elements,
 * and supplies the format names and number texts. The functions keep no state.
 */
#include "med/theme/theme_names.h"

#include "med/core/localize.h"
#include "peru/wxutil/number_texts.h"
#include "peru/wxutil/wx_string.h"

namespace med::theme {

// Values without a case, such as 7, keep the initial key and text and come out as "Unknown".
wxString categoryName(int category) {
    const char* key = "med.theme.CThemeCategories.unknown";
    const char* english = "Unknown";
    switch (category) {
    case kCategoryTheme:
        // Spelled with a capital H in the translations as well.
        key = "med.theme.CTHemeCategories.theme";
        english = "Theme";
        break;
    case kCategoryLogo:
        key = "med.theme.CThemeCategories.logo";
        english = "Logos";
        break;
    case kCategorySubtitle:
        key = "med.theme.CThemeCategories.subtitle";
        english = "Subtitle";
        break;
    default:
        break;
    }
    return wxutil::toWxString(localize(wxutil::fromWxString(key), wxutil::fromWxString(english)));
}

// Compared with the tags on a document's elements when the logo and subtitle thumbnails are drawn,
// so it must not be translated or respelled.
wxString categoryKey(int category) {
    if (category == kCategoryLogo)
        return "med.CThemeCategory.logo";
    if (category == kCategorySubtitle)
        return "med.CThemeCategory.tc_subtitle";
    return wxString();
}

// Compares whole entries: "LOGO" matches "logo", but "Logos" does not. An empty list gives false.
bool containsIgnoringCase(const wxArrayString& list, const wxString& text) {
    for (const wxString& entry : list)
        if (entry.IsSameAs(text, false))
            return true;
    return false;
}

wxString formatName43() { return "4:3"; }

wxString formatName169() { return "16:9"; }

wxString decimalPoint() { return wxutil::getDecimalSeparator(); }

wxString formatNumber(double value) { return wxutil::doubleToString(value); }

}  // namespace med::theme
