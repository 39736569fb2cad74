// med/main_window/notebook_page_change.h: what the main window's category choice does when
// the side notebook turns to another page (three theme pages, music effects,
// recordings). The window applies the plan to its controls
// (slideshow_movie_editor_frame_commands.cpp).
#pragma once

#include "med_export.h"

namespace med {

/// The side notebook's pages.
enum ESideNotebookPage : int {
    kFirstThemePage = 0,
    kMusicEffectPage = 3,
    kRecordingPage = 4,
};

struct SNotebookPageChange {
    enum EList : int {
        kNone,          ///< a negative page: nothing changes
        kThemes,        ///< the ten theme categories, choice enabled
        kMusicEffects,  ///< the nine music-effect categories, choice enabled
        kRecordings,    ///< the music categories' selection kept, choice disabled
    };
    EList list = kNone;
    /// The entry the choice selects.
    int selection = 0;
    /// Whether the library lists follow the new selection.
    bool categoryChanged = false;
};

/// `selection` is the choice's (-1 for none), counted in the old page's
/// list; `themeMainCategory` is the theme lists' current category.
MED_EXPORT SNotebookPageChange planNotebookPageChange(int oldPage, int newPage, int selection,
                                                      int themeMainCategory);

}  // namespace med
