// med/core/categories.cpp: one table of the categories, indexed by theme type.
#include "med/core/categories.h"

#include <iterator>

#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

// The row position in this table is the theme type, so a label lookup indexes it directly, while a
// name lookup scans it and converts the row it finds. Music-effect codes have no table of their
// own: they are theme types with row 1, the user's themes, left out, so every topic's code lies
// one below its type. Reordering rows therefore changes what both numberings mean.
struct SCategory {
    const char* musicEffectName;  // null for the user's own themes
    const char* labelKey;
    const char* label;
};

const SCategory kCategories[] = {
    {"memct_all", "med.ThemeMainCategoryType.all", "All categories"},
    {nullptr, "med.ThemeMainCategoryType.user", "Your own themes"},
    {"memct_romance", "med.ThemeMainCategoryType.romance", "Romance"},
    {"memct_travel", "med.ThemeMainCategoryType.travel", "Travel"},
    {"memct_film", "med.ThemeMainCategoryType.film", "Film"},
    {"memct_music", "med.ThemeMainCategoryType.music", "Music"},
    {"memct_holidays", "med.ThemeMainCategoryType.holidays", "Holidays"},
    {"memct_sports", "med.ThemeMainCategoryType.sports", "Sports"},
    {"memct_home", "med.ThemeMainCategoryType.home", "Home"},
    {"memct_outdoor", "med.ThemeMainCategoryType.outdoor", "Outdoor"},
};

constexpr int kCategoryTypeCount = static_cast<int>(std::size(kCategories));

}  // namespace

int musicEffectCategoryFromName(const wxString& name) {
    for (int type = 0; type < kCategoryTypeCount; ++type) {
        const char* effectName = kCategories[type].musicEffectName;
        // The null test must come first, as the row of the user's own themes has no name to
        // compare with.
        if (effectName && name == effectName)
            return themeCategoryToMusicEffectCategory(type);
    }
    // An unknown name gives the same 0 as "memct_all", so the result can't tell the two apart.
    return 0;
}

int musicEffectCategoryToThemeCategory(int code) {
    // Code 1 becomes type 2 (Romance) and code 8 type 9 (Outdoor); these limits are literals and
    // don't follow the size of the table.
    return code >= 1 && code <= 8 ? code + 1 : 0;
}

int themeCategoryToMusicEffectCategory(int type) {
    return type >= 2 && type <= 9 ? type - 1 : 0;
}

wxString themeCategoryLabel(int type) {
    if (type < 0 || type >= kCategoryTypeCount)
        return wxString();
    return wxutil::localizeWx(peru::String(kCategories[type].labelKey),
                              peru::String(kCategories[type].label));
}

wxString musicEffectCategoryLabel(int code) {
    // Without this check a code such as 9 would map to type 0 and be labelled "All categories".
    if (code < 0 || code > 8)
        return wxString();
    return themeCategoryLabel(musicEffectCategoryToThemeCategory(code));
}

}  // namespace med
