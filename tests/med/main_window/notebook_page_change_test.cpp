// The category choice across the side notebook's pages: theme and music
// lists translated into each other, own themes only on the first theme page.
#include "med/main_window/notebook_page_change.h"

#include <gtest/gtest.h>

namespace med {
namespace {

using L = SNotebookPageChange;

TEST(NotebookPageChangeTest, Table) {
    struct SCase {
        int oldPage, newPage, selection, themeMainCategory;
        L::EList list;
        int expectedSelection;
        bool categoryChanged;
    } const cases[] = {
        // "Travel" (theme 3) to the music effects: music 2.
        {0, 3, 3, 3, L::kMusicEffects, 2, true},
        // "Romance" (music 1) back to a theme page: theme 2.
        {3, 1, 1, 0, L::kThemes, 2, true},
        // Recordings take the music list's entry and leave the lists alone.
        {0, 4, 3, 3, L::kRecordings, 2, false},
        {3, 4, 5, 0, L::kRecordings, 5, false},
        // "Your own themes" on the second theme page fall back to "All categories".
        {0, 1, 1, 1, L::kThemes, 0, true},
        // Back on the first theme page with own themes shown: only the entry is selected.
        {1, 0, 0, 1, L::kThemes, 1, false},
        {1, 0, 4, 4, L::kThemes, 4, true},
        // Own themes and "All categories" have no music category.
        {0, 3, 1, 1, L::kMusicEffects, 0, true},
        // No selection counts as 0.
        {0, 2, -1, 0, L::kThemes, 0, true},
        // A negative page changes nothing.
        {-1, 3, 3, 0, L::kNone, 0, false},
        {0, -1, 3, 0, L::kNone, 0, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const SCase& c = cases[i];
        const SNotebookPageChange plan =
            planNotebookPageChange(c.oldPage, c.newPage, c.selection, c.themeMainCategory);
        EXPECT_EQ(plan.list, c.list) << i;
        EXPECT_EQ(plan.selection, c.expectedSelection) << i;
        EXPECT_EQ(plan.categoryChanged, c.categoryChanged) << i;
    }
}

}  // namespace
}  // namespace med
