// med/frame/slideshow_movie_editor_frame_notebook.cpp: the side notebook with
// its category choice: three theme pages, the music effects and the
// recordings.
#include "med/frame/slideshow_movie_editor_frame.h"

#include <algorithm>

#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "med/core/categories.h"
#include "med/core/localize.h"
#include "med/main_window/theme_list.h"
#include "med/music/music_effect_list.h"
#include "med/recording/recording_list.h"
#include "med/shell/movie_editor_app.h"
#include "med/theme/theme_names.h"
#include "med/widgets/movie_editor_button.h"
#include "med/widgets/skin_manager.h"

namespace med {

namespace {

// The category choice gets the entries 0 to 9, each labelled by themeCategoryLabel().
constexpr int kMainCategoryCount = 10;
// The order here is the order of the theme pages, and the position, not the category value, is
// what fills the list and numbers the delete button.
constexpr int kThemePageCategories[] = {theme::kCategoryTheme, theme::kCategoryLogo,
                                        theme::kCategorySubtitle};

/// The skin's text colour on its dark panels.
constexpr int kLightTextColour = 18;

// The window's own colours are replaced by two of the skin's, looked up by index.
void colourList(wxWindow& list, CSkinManager& skin) {
    list.SetForegroundColour(skin.getColour(kLightTextColour));
    list.SetBackgroundColour(skin.getColour(19));
}

/// A page panel with a vertical sizer holding `list` over all its room.
wxPanel* makePage(wxNotebook& notebook) {
    // The page is a child of the notebook but not yet one of its tabs: the caller fills the sizer
    // and then calls AddPage().
    auto* page = new wxPanel(&notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                             wxTAB_TRAVERSAL | wxNO_BORDER);
    page->SetSizer(new wxBoxSizer(wxVERTICAL));
    return page;
}

}  // namespace

// Builds the label, the category choice and the notebook from top to bottom in the host panel. The
// tab order follows the AddPage() calls: theme pages at 0 to 2, music effects at 3, recordings at
// 4.
void CSlideshowMovieEditorFrame::createNotebook() {
    wxWindow* host = requireWindow("ThemePanel");
    wxSizer* sizer = host->GetSizer();
    // A sizer the panel already has is kept and added to; a new one is made only when there is
    // none.
    if (!sizer) {
        sizer = new wxBoxSizer(wxVERTICAL);
        host->SetSizer(sizer);
    }
    CSkinManager& skin = *getSkinManager();

    m_categoryLabel = new wxStaticText(
        host, wxID_ANY,
        localizeToWx("med.CSlideshowMovieEditorFrame.CategorySelectionLabel", "Themes"));
    // The skin's light text on its dark panels, readable at 4.5:1 or more.
    m_categoryLabel->SetForegroundColour(skin.getColour(kLightTextColour));
    // GetFont() gives a copy, so the changed size shows only after SetFont() below.
    wxFont font = m_categoryLabel->GetFont();
    // Four points above the normal size, which counts as at least 10: a 9 point font gives 14, a
    // 12 point font gives 16.
    font.SetPointSize(std::max(font.GetPointSize(), 10) + 4);
    m_categoryLabel->SetFont(font);
    sizer->Add(m_categoryLabel, 0, wxALL | wxALIGN_RIGHT, 5);

    m_categoryChoice = new wxChoice(host, kCategoryChoiceId);
    for (int category = 0; category < kMainCategoryCount; ++category)
        m_categoryChoice->Append(themeCategoryLabel(category));
    sizer->Add(m_categoryChoice, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    // Setting the selection from code sends no choice event, so no handler runs while the notebook
    // does not exist yet.
    m_categoryChoice->SetSelection(0);

    m_notebook = new wxNotebook(host, kNotebookId);
    // The only entry with proportion 1: label and choice keep their own height, and the notebook
    // takes the rest.
    sizer->Add(m_notebook, 1, wxEXPAND | wxBOTTOM, 0);
    m_notebook->SetBackgroundColour(skin.getColour(12));
    m_notebook->SetForegroundColour(skin.getColour(kLightTextColour));

    int pageIndex = 0;
    for (int category : kThemePageCategories) {
        wxPanel* page = makePage(*m_notebook);
        auto* list = new CThemeList(page, kThemeListId);
        // The list's content depends on both the main category and the page's position.
        list->fill(m_themeMainCategory, pageIndex);
        colourList(*list, skin);
        page->GetSizer()->Add(list, 1, wxEXPAND);
        // The button ids are consecutive, base + 0 to base + 2, so an id less the base gives the
        // page. The two ids after the base must stay free for this.
        auto* deleteButton = new CMovieEditorButton(
            page, kDeleteThemeButtonId + pageIndex,
            localizeToWx("med.CSlideshowMovieEditorFrame.DeleteThemeButton", "Delete theme"));
        // Hidden at the start; a sizer gives hidden windows no room, so the list fills the whole
        // page until the button is shown and the page laid out again.
        deleteButton->Hide();
        page->GetSizer()->Add(deleteButton, 0, wxALL | wxALIGN_RIGHT, 5);
        // List and button are stored in the same pass, so the same index in both vectors belongs
        // to the same page.
        m_themeLists.push_back(list);
        m_deleteThemeButtons.push_back(deleteButton);
        m_notebook->AddPage(page, theme::categoryName(category));
        ++pageIndex;
    }

    wxPanel* effectsPage = makePage(*m_notebook);
    auto* effects = new CMusicEffectList(effectsPage, kMusicEffectListId);
    effects->refresh(m_musicEffectCategory);
    colourList(*effects, skin);
    effectsPage->GetSizer()->Add(effects, 1, wxEXPAND);
    m_musicEffectLists.push_back(effects);
    m_notebook->AddPage(effectsPage,
                        localizeToWx("med.CSlideshowMovieEditorFrame.MusicEffect", "Music effect"));
    // The -1 leaves the height without a minimum; only the width is held.
    host->SetMinSize(wxSize(kThemePanelMinimumWidth, -1));

    wxPanel* recordingsPage = makePage(*m_notebook);
    // The list shows what the application's recording manager holds, so it is refreshed once here
    // and again after a load or a reset of the project.
    auto* recordings = new CRecordingList(recordingsPage, kRecordingListId,
                                          m_application->getRecordingManager());
    recordings->refresh();
    colourList(*recordings, skin);
    recordingsPage->GetSizer()->Add(recordings, 1, wxEXPAND);
    m_recordingLists.push_back(recordings);
    // Unlike the delete buttons of the theme pages, this one is not hidden when made.
    m_deleteRecordingButton = new CMovieEditorButton(
        recordingsPage, kDeleteRecordingButtonId,
        localizeToWx("med.CSlideshowMovieEditorFrame.DeleteRecordingButton", "Delete recording"));
    recordingsPage->GetSizer()->Add(m_deleteRecordingButton, 0, wxALL | wxALIGN_RIGHT, 5);
    m_notebook->AddPage(recordingsPage,
                        localizeToWx("med.CSlideshowMovieEditorFrame.Recording", "Recording"));
    host->SetMinSize(wxSize(kThemePanelMinimumWidth, -1));

    m_categoryChoice->SetSelection(0);
}

}  // namespace med
