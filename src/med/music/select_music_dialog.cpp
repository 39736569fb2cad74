// med/music/select_music_dialog.cpp: building the music dialog, its rows and running it.
#include "med/music/select_music_dialog.h"

#include <wx/accel.h>
#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "med/core/error.h"
#include "med/core/localize.h"
#include "med/music/dialog_preview.h"
#include "med/music/i_update_slideshow_select_music_dialog.h"
#include "med/music/music_manager.h"
#include "med/shell/movie_editor_app.h"
#include "med/widgets/help_key.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/skin_manager_bitmap.h"
#include "med/widgets/window_geometry.h"
#include "med/widgets/xrc_controls.h"
#include "moviedisc/preview/overlay_preview_panel.h"
#include "peru/wxutil/number_texts.h"
#include "peru/wxutil/wx_string.h"

namespace med {

using moviedisc::wx::preview::CwxOverlayPreviewPanel;

// Builds the music dialog from its layout, keeps its rows and runs it modally. Each title exists
// twice, as a row of the list control and as an item in m_rows at the same index; `insertRow` and
// `deleteRow` change both together, and the methods that take a row number rely on that. `run`
// fills the rows from the manager, waits for the user and on OK puts the rows in place of the
// manager's titles. The buttons bound in the constructor work on the rows alone, so Cancel leaves
// the manager's titles as they were.
constexpr const char* kSelectMusicLayout = "med.SelectMusicDialog";

namespace {

// The values are the column positions in the list control, so they must match the order in which
// the constructor inserts the columns.
enum EColumn { kTitleColumn, kDurationColumn, kPathColumn };

}  // namespace

CSelectMusicDialog::CSelectMusicDialog(
    wxWindow* parent, const moviedisc::wx::preview::SPlayerServices* previewServices) {
    // Fills this dialog object itself from the layout; the child controls exist only after this
    // call.
    if (!wxXmlResource::Get()->LoadDialog(this, parent, kSelectMusicLayout))
        throw CError(kMissingResource, kSelectMusicLayout);
    // Sets the control pointers, which are null until now, so it must come before the first use of
    // m_trackList.
    findControls();
    m_trackList->InsertColumn(kTitleColumn, localizeToWx("med.CSelectMusicDialog.Title", "Title"),
                              wxLIST_FORMAT_LEFT, 200);
    m_trackList->InsertColumn(kDurationColumn,
                              localizeToWx("med.CSelectMusicDialog.Duration", "Duration"),
                              wxLIST_FORMAT_LEFT, 100);
    m_trackList->InsertColumn(kPathColumn,
                              localizeToWx("med.CSelectMusicDialog.FilePath", "File Path"),
                              wxLIST_FORMAT_LEFT, 200);
    requireControl<wxStaticText>(*this, kSelectMusicLayout, "FirstTextLabel")
        ->SetLabel(localizeToWx("med.CSelectMusicDialog.title1", "Musicmanager"));
    requireControl<wxStaticText>(*this, kSelectMusicLayout, "SecondTextLabel")
        ->SetLabel(localizeToWx("med.CSelectMusicDialog.title2",
                                "Please add the background music files for your slideshow."));
    requireControl<wxStaticBitmap>(*this, kSelectMusicLayout, "TopLeftIcon")
        ->SetBitmap(*getSkinManager()->getBitmap("32x32_movieeditor_settings.png")->getBitmap());
    m_noMusicStartCredits->Show();
    m_noMusicEndCredits->Show();
    createPreview(previewServices);

    DragAcceptFiles(true);
    Bind(wxEVT_DROP_FILES, &CSelectMusicDialog::onDropFiles, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        Layout();
        // Lets the event travel on, so that the dialog's default size handling still happens.
        event.Skip();
    });
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_OK); }, XRCID("OKButton"));
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); }, XRCID("CancelButton"));
    Bind(
        wxEVT_BUTTON,
        [](wxCommandEvent&) { getMovieEditorApp()->showHelp("med_CSelectMusicDialog"); },
        XRCID("HelpButton"));
    Bind(wxEVT_BUTTON, &CSelectMusicDialog::onAddMusic, this, XRCID("AddMusicButton"));
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { removeSelectedRows(); },
        XRCID("RemoveMusicButton"));
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { moveSelectedRows(-1); },
        XRCID("MoveUpMusicButton"));
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { moveSelectedRows(1); },
        XRCID("MoveDownMusicButton"));
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { shuffleRows(); }, XRCID("RandomButton"));
    m_trackList->Bind(wxEVT_LIST_ITEM_ACTIVATED, &CSelectMusicDialog::onItemActivated, this);
    Bind(wxEVT_UPDATE_UI, &CSelectMusicDialog::onUpdateAdd, this, XRCID("AddMusicButton"));
    // The track list shares the add button's handler, so one rule governs both.
    Bind(wxEVT_UPDATE_UI, &CSelectMusicDialog::onUpdateAdd, this, XRCID("TrackList"));
    Bind(wxEVT_UPDATE_UI, &CSelectMusicDialog::onUpdateRemove, this, XRCID("RemoveMusicButton"));
    Bind(wxEVT_UPDATE_UI, &CSelectMusicDialog::onUpdateRandom, this, XRCID("RandomButton"));
    Bind(wxEVT_UPDATE_UI, &CSelectMusicDialog::onUpdateMoveUp, this, XRCID("MoveUpMusicButton"));
    Bind(wxEVT_UPDATE_UI, &CSelectMusicDialog::onUpdateMoveDown, this,
         XRCID("MoveDownMusicButton"));

    bindHelpKey(*this, XRCID("HelpButton"));
    SetSize(640, 480);
    centreOver(parent, this);
}

// This body runs before the base class destroys the child windows, so the preview is released
// while the dialog it was given as listener is still whole.
CSelectMusicDialog::~CSelectMusicDialog() { releaseDialogPreview(m_preview); }

void CSelectMusicDialog::findControls() {
    // The results are dropped on purpose: the loop only makes a layout without one of these
    // buttons fail at construction. The bindings by XRCID would not notice a missing button.
    for (const char* name :
         {"AddMusicButton", "RemoveMusicButton", "MoveUpMusicButton", "MoveDownMusicButton",
          "RandomButton", "OKButton", "CancelButton", "HelpButton"})
        requireControl<wxWindow>(*this, kSelectMusicLayout, name);
    m_trackList = requireControl<wxListCtrl>(*this, kSelectMusicLayout, "TrackList");
    m_noMusicStartCredits =
        requireControl<wxCheckBox>(*this, kSelectMusicLayout, "NoMusicStartCreditsCheckBox");
    m_noMusicEndCredits =
        requireControl<wxCheckBox>(*this, kSelectMusicLayout, "NoMusicEndCreditsCheckBox");
    m_enableMusic = requireControl<wxCheckBox>(*this, kSelectMusicLayout, "EnableMusicCheckBox");
}

void CSelectMusicDialog::createPreview(const moviedisc::wx::preview::SPlayerServices* services) {
    m_preview =
        createDialogPreview(requireControl<wxWindow>(*this, kSelectMusicLayout, "MusicplayerPanel"),
                            services, this, this, "music dialog");
}

bool CSelectMusicDialog::run(CMusicManager& manager) {
    if (manager.getItemCount() == 0) {
        m_noMusicStartCredits->Disable();
        m_noMusicEndCredits->Disable();
    } else {
        // The boxes say "no music" while the manager stores "allowed", so the value is inverted
        // here and again after the dialog: allowed true shows an unchecked box.
        m_noMusicStartCredits->SetValue(!manager.isMusicAllowedOnStartCredits());
        m_noMusicEndCredits->SetValue(!manager.isMusicAllowedOnEndCredits());
    }
    fillFromManager(manager);
    m_enableMusic->SetValue(manager.getItemCount() > 0);
    const wxSize size = GetSize();
    // A changed size triggers the size handler and so a fresh `Layout` before the dialog appears;
    // setting the same size again would not. 640 by 480 becomes 639 by 479.
    SetSize(size.GetWidth() - 1, size.GetHeight() - 1);
    const int result = ShowModal();
    // The switches are taken however the dialog ended, as the main window expects.
    manager.setMusicAllowedOnStartCredits(!m_noMusicStartCredits->GetValue());
    manager.setMusicAllowedOnEndCredits(!m_noMusicEndCredits->GetValue());
    // The end of `ShowModal` only hides the dialog, so a title still playing would be heard until
    // the dialog is destroyed.
    stopPreviewIfPlaying();
    if (result == wxID_OK) {
        // Cleared before the switch is asked: OK with music disabled leaves the manager with no
        // titles.
        manager.clear();
        if (isMusicEnabled()) {
            for (const peru::P<CMusicItem>& item : m_rows)
                manager.addItem(item);
        }
    }
    // The manager holds its own references to the items it was given, so emptying the rows does
    // not take them away.
    deleteAllRows();
    return result == wxID_OK;
}

peru::P<CMusicItem> CSelectMusicDialog::getItem(int row) const {
    if (row < 0 || row >= getRowCount())
        return nullptr;
    return m_rows[size_t(row)];
}

void CSelectMusicDialog::fillFromManager(const CMusicManager& manager) {
    deleteAllRows();
    // Stays -1 for an empty manager, which `selectOnly` turns into no selection; otherwise the
    // last title ends up selected.
    int last = -1;
    for (int i = 0; i < manager.getItemCount(); ++i)
        last = insertRow(getRowCount(), manager.getItem(i));
    selectOnly(last);
    m_trackList->Refresh();
}

int CSelectMusicDialog::insertRow(int index, const peru::P<CMusicItem>& item) {
    // The row gets its own copy, so dialog and manager do not share an item while the user edits.
    // The item must not be null.
    peru::P<CMusicItem> copy = item->clone();
    // The control returns the position it really used, and the cells and m_rows both follow that
    // value to stay in step.
    const long row = m_trackList->InsertItem(index, copy->getTitle());
    m_trackList->SetItem(row, kDurationColumn,
                         wxutil::formatDuration(static_cast<int>(copy->getDuration())));
    m_trackList->SetItem(row, kPathColumn, copy->getFile().GetFullPath());
    m_rows.insert(m_rows.begin() + row, copy);
    notifyRowCount();
    return int(row);
}

// Needs an index within the list. Unlike `insertRow` it does not tell the listener; a caller that
// wants that calls `notifyRowCount` itself.
void CSelectMusicDialog::deleteRow(int index) {
    m_trackList->DeleteItem(index);
    m_rows.erase(m_rows.begin() + index);
}

void CSelectMusicDialog::deleteAllRows() {
    // Runs from the end because each deletion moves the later rows down: for three rows it deletes
    // 2, 1, 0, and no index goes stale.
    for (int row = getRowCount() - 1; row >= 0; --row)
        deleteRow(row);
}

void CSelectMusicDialog::notifyRowCount() {
    // The listener is optional and not owned, so it has to outlive the dialog's row changes or be
    // reset to null.
    if (m_rowCountListener)
        m_rowCountListener->onTrackCountChanged(getRowCount());
}

std::vector<int> CSelectMusicDialog::getSelectedRows() const {
    std::vector<int> rows;
    for (int row = 0; row < getRowCount(); ++row)
        if (m_trackList->GetItemState(row, wxLIST_STATE_SELECTED) & wxLIST_STATE_SELECTED)
            rows.push_back(row);
    return rows;
}

void CSelectMusicDialog::selectRows(const std::vector<int>& rows) {
    // Clears the old selection first, so that exactly the given rows end up selected. The mask
    // limits the change to the selected state and leaves the focus alone.
    for (int row = 0; row < getRowCount(); ++row)
        m_trackList->SetItemState(row, 0, wxLIST_STATE_SELECTED);
    for (int row : rows)
        m_trackList->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

void CSelectMusicDialog::selectOnly(int row) {
    selectRows(row >= 0 ? std::vector<int>{row} : std::vector<int>{});
}

void CSelectMusicDialog::stopPreviewIfPlaying() {
    // m_preview is null when the dialog has no sound output.
    if (m_preview && !m_preview->isStopped())
        m_preview->stop();
}

}  // namespace med
