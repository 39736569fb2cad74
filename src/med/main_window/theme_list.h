// med/main_window/theme_list.h: the icon list of editor themes that each theme page of
// the main window's side notebook shows: the program's and the user's
// themes of one main category, filtered by the page's element tag, each as
// its thumbnail for the current aspect.
#pragma once

#include <memory>
#include <vector>

#include <wx/listctrl.h>

#include "med/main_window/theme_manager.h"
#include "med/theme/theme.h"
#include "peru/p.h"
#include "med_export.h"

class wxImageList;

namespace med {

/// A plain (not virtual) icon view: the toolkit's virtual lists have only
/// the report form. Owned by its wx parent; keeps both collections and the
/// shown themes until it is destroyed. Main thread only. Construction
/// raises `CError` 4 when the skin lacks "theme_thumb_background.png";
/// `fill` raises the same for "theme_thumb_dynamic_background.png" when a
/// transparent thumbnail needs it.
class MED_EXPORT CThemeList : public wxListView {
public:
    /// Over the application object's two collections and the editor's skin.
    CThemeList(wxWindow* parent, wxWindowID id);
    ~CThemeList() override;

    /// Shows the themes of `category` (every one for 0) whose format for
    /// the application's aspect has been read and, for `listIndex` 1 or
    /// more, whose 4:3 format carries the list's tag in any letter case:
    /// program themes first, each collection in its order.
    void fill(int category, int listIndex);
    /// The theme shown at `row`; null outside the rows.
    peru::P<theme::CTheme> getTheme(int row) const;
    int getListIndex() const { return m_listIndex; }
    int getThemeCount() const { return int(m_themes.size()); }

private:
    bool isListed(theme::CTheme& theme, int category, int formatIndex) const;
    /// The format's thumbnail for this list, on the skin's ground when it is
    /// the transparent one; an empty picture when the format has none.
    wxBitmap thumbnailOf(theme::CThemeFormat& format) const;

    peru::P<CThemeManager> m_programThemes;
    peru::P<CThemeManager> m_userThemes;
    std::unique_ptr<wxImageList> m_imageList;
    /// The skin's thumbnail ground's size, every picture's in the list.
    wxSize m_thumbnailSize;
    std::vector<peru::P<theme::CTheme>> m_themes;
    int m_listIndex = 0;
};

/// The format index of an aspect setting: 0 (4:3) for 2, else 1 (16:9).
MED_EXPORT int themeFormatIndexOfAspect(int aspect);

}  // namespace med
