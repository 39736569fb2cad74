// med/main_window/notebook_page_change.cpp: the category choice across the side notebook's pages.
#include "med/main_window/notebook_page_change.h"

#include "med/core/categories.h"

namespace med {

namespace {

constexpr int kOwnThemesCategory = 1;

bool isMusicPage(int page) { return page == kMusicEffectPage || page == kRecordingPage; }

}  // namespace

SNotebookPageChange planNotebookPageChange(int oldPage, int newPage, int selection,
                                           int themeMainCategory) {
    SNotebookPageChange plan;
    if (oldPage < 0 || newPage < 0)
        return plan;
    // The theme category of the current choice, whichever list it shows.
    int category = selection < 0 ? 0 : selection;
    if (isMusicPage(oldPage))
        category = musicEffectCategoryToThemeCategory(category);

    if (newPage == kRecordingPage) {
        plan.list = SNotebookPageChange::kRecordings;
        plan.selection = themeCategoryToMusicEffectCategory(category);
    } else if (newPage == kMusicEffectPage) {
        plan.list = SNotebookPageChange::kMusicEffects;
        plan.selection = themeCategoryToMusicEffectCategory(category);
        plan.categoryChanged = true;
    } else {
        // Own themes are offered on the first theme page only.
        if (category == kOwnThemesCategory && newPage != kFirstThemePage)
            category = 0;
        plan.list = SNotebookPageChange::kThemes;
        if (themeMainCategory == kOwnThemesCategory && newPage == kFirstThemePage) {
            plan.selection = kOwnThemesCategory;
        } else {
            plan.selection = category;
            plan.categoryChanged = true;
        }
    }
    return plan;
}

}  // namespace med
