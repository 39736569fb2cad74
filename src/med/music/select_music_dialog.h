// med/music/select_music_dialog.h: the dialog in which the user puts together a project's
// background music: add (file dialog or drop), remove, move, shuffle and listen to titles,
// and the two switches for music under the credits. The main window's variant (which says
// whether music is on at all) lives with the main window.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <wx/dialog.h>

#include "med/music/music_item.h"
#include "moviedisc/preview/i_overlay_painter_listener.h"
#include "moviedisc/preview/i_wx_movie_player_listener.h"
#include "moviedisc/preview/preview_player.h"
#include "peru/i_array.h"
#include "peru/p.h"
#include "med_export.h"

class wxCheckBox;
class wxDropFilesEvent;
class wxListCtrl;
class wxListEvent;
class wxUpdateUIEvent;

namespace moviedisc::wx::preview {
class CwxOverlayPreviewPanel;
}

namespace med {

class CMusicManager;
class IUpdateSlideshowSelectMusicDialog;

/// Loaded from the layout "med.SelectMusicDialog". The rows hold copies of the manager's
/// items; `run` writes them back only on OK (the credits switches always). Added files are
/// analysed by a `CAddMusicFilesThread` while this dialog waits, dispatching events. Made
/// by its owner on the GUI thread, run once and destroyed; GUI thread only. The constructor
/// raises `CError` (missing resource) when the layout lacks a control; without a sound
/// output the dialog has no preview.
class MED_EXPORT CSelectMusicDialog : public wxDialog,
                                      public moviedisc::wx::preview::IWXMoviePlayerListener,
                                      public moviedisc::wx::preview::IOverlayPainterListener {
public:
    /// previewServices: a test's clock and sound device for the preview (null: the system's).
    explicit CSelectMusicDialog(
        wxWindow* parent, const moviedisc::wx::preview::SPlayerServices* previewServices = nullptr);
    ~CSelectMusicDialog() override;

    /// Shows the dialog modally over the manager's titles; true when it ended with OK.
    bool run(CMusicManager& manager);
    /// The row's item, null for a row outside the list.
    peru::P<CMusicItem> getItem(int row) const;
    int getRowCount() const { return int(m_rows.size()); }
    /// Analyses the files (URIs) on a worker thread and appends the valid ones; the failed
    /// ones are named in one message box.
    void addFiles(peru::IArray* uris);
    /// Expands folder URIs (marked or not) to their audio files and adds them all.
    void addFilesAndFolders(peru::IArray* uris);
    void setRowCountListener(IUpdateSlideshowSelectMusicDialog* listener) {
        m_rowCountListener = listener;
    }
    virtual bool isMusicEnabled() = 0;

    // Row operations of the buttons.
    void removeSelectedRows();
    /// -1 up, +1 down, one place at a time.
    void moveSelectedRows(int places);
    void shuffleRows();
    /// Loads the row's title into the preview and plays it.
    void playRow(int row);
    /// The rows a person selected, ascending.
    std::vector<int> getSelectedRows() const;
    void selectRows(const std::vector<int>& rows);

    /// The new order of `count` rows: each row after the first goes to a place drawn from
    /// the places before, between and after those already placed (`next() % (placed + 1)`).
    static std::vector<int> shuffledOrder(int count, const std::function<uint32_t()>& next);
    /// Replaces the application's generator for shuffling.
    void setRandomSourceForTesting(std::function<uint32_t()> next) { m_random = std::move(next); }
    moviedisc::wx::preview::CwxOverlayPreviewPanel* getPreviewForTesting() const {
        return m_preview;
    }
    peru::P<CMusicItem> getCurrentTitleForTesting() const { return m_currentTitle; }

    // As the preview's listeners.
    void onPlayerPosition(moviedisc::wx::preview::CwxPreviewPanel* panel, double currentTime,
                          double duration) override;
    void onPlayRequested(moviedisc::wx::preview::CwxPreviewPanel* panel) override;
    void onPaintOverlay(wxDC& dc, const wxRect& area, bool onWindow) override;

protected:
    /// Stops the dialog's own player when it plays or pauses.
    void stopPreviewIfPlaying();
    /// The open-file dialog: the chosen files and folders as URIs, empty when cancelled.
    virtual peru::P<peru::IArray> chooseFiles(const wxString& title, const wxString& filter,
                                              const wxArrayString& extensions);
    /// Names the files that could not be opened.
    virtual void showFailedFiles(const wxString& caption, const wxString& text);

private:
    void findControls();
    void createPreview(const moviedisc::wx::preview::SPlayerServices* services);
    void fillFromManager(const CMusicManager& manager);
    int insertRow(int index, const peru::P<CMusicItem>& item);
    void deleteRow(int index);
    void deleteAllRows();
    void selectOnly(int row);
    void notifyRowCount();
    wxArrayString audioExtensions();

    void onAddMusic(wxCommandEvent& event);
    void onDropFiles(wxDropFilesEvent& event);
    void onUpdateAdd(wxUpdateUIEvent& event);
    void onUpdateRemove(wxUpdateUIEvent& event);
    void onUpdateRandom(wxUpdateUIEvent& event);
    void onUpdateMoveUp(wxUpdateUIEvent& event);
    void onUpdateMoveDown(wxUpdateUIEvent& event);
    void onItemActivated(wxListEvent& event);

    wxListCtrl* m_trackList = nullptr;
    wxCheckBox* m_noMusicStartCredits = nullptr;
    wxCheckBox* m_noMusicEndCredits = nullptr;
    wxCheckBox* m_enableMusic = nullptr;
    moviedisc::wx::preview::CwxOverlayPreviewPanel* m_preview = nullptr;
    std::vector<peru::P<CMusicItem>> m_rows;  // one copy per row, in row order
    peru::P<CMusicItem> m_currentTitle;
    wxString m_currentTitleText;
    IUpdateSlideshowSelectMusicDialog* m_rowCountListener = nullptr;
    std::function<uint32_t()> m_random;
};

}  // namespace med
