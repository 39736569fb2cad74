// med/music/select_music_dialog_rows.cpp: the music dialog's row commands (add, remove, move,
// shuffle, play) and the enabling of its buttons.
#include "med/music/select_music_dialog.h"

#include <cstdlib>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>

#include "med/core/localize.h"
#include "med/core/uri_functions.h"
#include "med/main_window/main_window_texts.h"
#include "med/media/media_file_collection.h"
#include "med/media/movie_disc_handler.h"
#include "med/media/moviedisc_status_frame.h"
#include "med/music/add_music_files_thread.h"
#include "med/shell/movie_editor_app.h"
#include "moviedisc/preview/overlay_preview_panel.h"
#include "peru/array.h"
#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/uri_to_path.h"
#include "peru/wxutil/number_texts.h"
#include "peru/wxutil/path_texts.h"
#include "peru/wxutil/string_lists.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

// How long the GUI waits for the add-files worker between two passes over its events.
constexpr std::chrono::milliseconds kAddFilesStep{15};

}  // namespace

// Adding.

wxArrayString CSelectMusicDialog::audioExtensions() {
    // Without a disc handler the list comes back empty; callers use it both for the file dialog's
    // filter and for collecting from folders.
    wxArrayString extensions;
    int defaults = 0;
    if (CMovieDiscHandler* handler = getMovieEditorApp()->getMovieDiscHandler())
        handler->getValidExtensions(0, defaults, extensions);
    return extensions;
}

peru::P<peru::IArray> CSelectMusicDialog::chooseFiles(const wxString& title, const wxString& filter,
                                                      const wxArrayString& extensions) {
    return getMovieEditorApp()->showOpenFileDialog(this, title, filter, extensions, true, true,
                                                   "openMusic");
}

void CSelectMusicDialog::onAddMusic(wxCommandEvent&) {
    const wxArrayString extensions = audioExtensions();
    const wxString pattern = wxutil::joinStrings(extensions);
    // The wxWidgets filter form is "description|pattern", so the pattern goes in twice: once for
    // the user to read, once for matching. A pattern P gives "Audio files (P)|P" with the English
    // text.
    const wxString filter = wxString::Format(
        "%s (%s)|%s", localizeToWx("med.filetypes.audio", "Audio files"), pattern, pattern);
    peru::P<peru::IArray> chosen = chooseFiles(
        localizeToWx("med.CSelectMusicDialog.AddMusic", "Select Soundtrack"), filter, extensions);
    // A null or empty choice ends the command here, before any collecting starts.
    if (chosen && chosen->getCount() > 0)
        addFilesAndFolders(chosen.get());
}

void CSelectMusicDialog::onDropFiles(wxDropFilesEvent& event) {
    // The event delivers local paths while addFilesAndFolders takes URIs, so each name is
    // converted first. Dropped folders take the same route as dropped files.
    peru::P<peru::IArray> uris = peru::CArray::create();
    for (int i = 0; i < event.GetNumberOfFiles(); ++i)
        uris->add(peru::pathToURIViaSystem(wxutil::fromWxString(event.GetFiles()[i])).get());
    addFilesAndFolders(uris.get());
}

void CSelectMusicDialog::addFilesAndFolders(peru::IArray* uris) {
    const SCollectedMediaFiles collected =
        collectMediaFiles(this, uris, audioExtensions(), *getMovieEditorApp());
    // With nothing collected, neither the status frame nor the worker thread is started;
    // unreadable folders are still reported below.
    if (collected.files->getCount() > 0)
        addFiles(collected.files.get());
    // Runs the update handlers at once, so the buttons match the new row count before the report
    // on unreadable folders.
    UpdateWindowUI(wxUPDATE_UI_RECURSE);
    reportUnreadableFolders(this, collected.unreadableFolders.get());
}

void CSelectMusicDialog::addFiles(peru::IArray* uris) {
    auto* status = new CMoviediscStatusFrame(this);
    status->setTitleText(localizeToWx("med.CSelectMusicDialog.addMusic", "Analyzing files"));
    status->setStatusText(wxString());
    status->Show();
    // The Yield calls in the wait loop dispatch user events. With the dialog enabled, a click
    // there could start a second add or change the rows while the worker still runs.
    Disable();
    {
        // The worker gets an array of its own, filled from the argument, so the two threads do not
        // share the caller's array.
        peru::P<peru::IArray> batch = peru::CArray::create();
        batch->addArray(uris);
        const peru::P<CMovieEditorApp>& app = getMovieEditorApp();
        CAddMusicFilesThread worker(status, batch, app->getUserMusicFolderUri(),
                                    app->getMovieDiscHandler());
        worker.start();
        // Short waits between passes keep the status frame live without spinning.
        while (!worker.waitFor(kAddFilesStep))
            wxTheApp->Yield(true);
        Enable();
        if (worker.isPoorDecoderUsed())
            app->setPoorAudioDecoderFound(true);
        // Stays -1 when the worker found no valid item, and the old selection is then kept. The
        // row count is read anew for each item, so items are appended in the worker's order: with
        // 3 rows and 2 items they go in at 3 and 4, and the last one ends up selected.
        int last = -1;
        for (const peru::P<CMusicItem>& item : worker.getValidItems())
            last = insertRow(getRowCount(), item);
        if (last >= 0)
            selectOnly(last);
        m_trackList->Refresh();
        // The worker was given this frame, so the frame may go only after the wait has ended. It
        // goes before the failure message, which would otherwise share the screen with it.
        status->Destroy();
        if (!worker.getFailedFiles().IsEmpty()) {
            // The message lists bare file names without their folders: "/music/a/song.mp3" becomes
            // "song.mp3".
            wxArrayString names;
            for (const wxString& failed : worker.getFailedFiles())
                names.Add(wxFileName(failed).GetFullName());
            showFailedFiles(notOpenedFilesCaption(), formatNotOpenedFilesMessage(names));
        }
    }
}

void CSelectMusicDialog::showFailedFiles(const wxString& caption, const wxString& text) {
    wxMessageBox(text, caption, wxOK | wxICON_INFORMATION, this);
}

// Removing, moving and shuffling.

void CSelectMusicDialog::removeSelectedRows() {
    const std::vector<int> selected = getSelectedRows();
    // Deletes from the highest index down, because each deletion shifts the rows after it. With
    // rows 1 and 3 selected, deleting 1 first would turn 3 into 2 and the wrong row would go.
    for (auto row = selected.rbegin(); row != selected.rend(); ++row)
        deleteRow(*row);
    if (m_currentTitle) {
        bool stillListed = false;
        // Compares paths, not objects: if the same file is listed twice and one row is removed,
        // its preview plays on.
        for (const peru::P<CMusicItem>& item : m_rows)
            stillListed = stillListed || item->getPath() == m_currentTitle->getPath();
        if (!stillListed && m_preview && !m_preview->isStopped()) {
            m_preview->stop();
            m_currentTitleText.clear();
        }
    }
    m_trackList->Refresh();
    // Comes after the loop, so the listener hears the final count, including 0 when the list was
    // emptied.
    notifyRowCount();
}

void CSelectMusicDialog::moveSelectedRows(int places) {
    std::vector<int> selected = getSelectedRows();
    // Marks travel with their rows in the swaps below. The elements are char because std::swap
    // needs real references, which std::vector<bool> does not give.
    std::vector<char> isSelected(m_rows.size(), 0);
    for (int row : selected)
        isSelected[size_t(row)] = 1;
    const int step = places < 0 ? -1 : 1;
    const int count = getRowCount();
    // A row moves past unselected neighbours only, so the selection keeps its order.
    for (int n = 0; n < std::abs(places); ++n) {
        for (int i = 0; i < count; ++i) {
            // Scans from the edge the rows move towards. For A B C D with B and C selected and one
            // place up, B swaps with A, then C swaps with A, giving B C A D. In the opposite order
            // C would be blocked by B and the block would split, and a lone row could be carried
            // on several places in one pass.
            const int row = step < 0 ? i : count - 1 - i;
            const int target = row + step;
            // A selected row at the edge stays put, and selected rows directly behind it are
            // blocked in turn. With rows 0 and 2 selected, one place up leaves 0 and moves 2 to 1.
            if (!isSelected[size_t(row)] || target < 0 || target >= count ||
                isSelected[size_t(target)])
                continue;
            std::swap(m_rows[size_t(row)], m_rows[size_t(target)]);
            std::swap(isSelected[size_t(row)], isSelected[size_t(target)]);
        }
    }
    std::vector<int> moved;
    // The swaps changed m_rows only, so the texts of the list control are written again here; both
    // must keep the same order because rows are addressed by one index in each.
    for (int row = 0; row < count; ++row) {
        const CMusicItem& item = *m_rows[size_t(row)];
        m_trackList->SetItem(row, 0, item.getTitle());
        m_trackList->SetItem(row, 1, wxutil::formatDuration(int(item.getDuration())));
        m_trackList->SetItem(row, 2, item.getFile().GetFullPath());
        if (isSelected[size_t(row)])
            moved.push_back(row);
    }
    selectRows(moved);
    // Scrolls to the leading end of the moved rows: the first when moving up, the last when moving
    // down.
    if (!moved.empty())
        m_trackList->EnsureVisible(step < 0 ? moved.front() : moved.back());
    m_trackList->Refresh();
}

std::vector<int> CSelectMusicDialog::shuffledOrder(int count,
                                                   const std::function<uint32_t()>& next) {
    std::vector<int> order;
    for (int row = 0; row < count; ++row) {
        // Each row is inserted at a random place among those already there, end included. With
        // count 3 and draws 5 and 4: row 0 gives [0], 5 % 2 = 1 gives [0, 1], 4 % 3 = 1 gives [0,
        // 2, 1]. Row 0 draws no number, which matters to a caller that supplies a fixed sequence.
        const size_t place = row == 0 ? 0 : next() % uint32_t(order.size() + 1);
        order.insert(order.begin() + long(place), row);
    }
    return order;
}

void CSelectMusicDialog::shuffleRows() {
    // A generator set in m_random takes precedence; otherwise the application's is used, and the
    // lambda holds a reference that keeps it alive.
    std::function<uint32_t()> next = m_random;
    if (!next) {
        peru::P<peru::CMersenneTwisterRandomNumberGenerator> generator =
            getMovieEditorApp()->getRandomGenerator();
        next = [generator] { return uint32_t(generator->next()); };
    }
    // Must be copied before the rows are deleted: the order below indexes this copy, and its
    // references keep the items alive while the list is empty.
    const std::vector<peru::P<CMusicItem>> before = m_rows;
    deleteAllRows();
    for (int row : shuffledOrder(int(before.size()), next))
        insertRow(getRowCount(), before[size_t(row)]);
    selectOnly(getRowCount() > 0 ? 0 : -1);
    m_trackList->Refresh();
}

// Playing.

void CSelectMusicDialog::playRow(int row) {
    if (!m_preview || row < 0 || row >= getRowCount())
        return;
    // Stops the old title before m_currentTitle changes, so the player never runs under the next
    // title's name.
    stopPreviewIfPlaying();
    m_currentTitle = m_rows[size_t(row)];
    m_currentTitleText = m_currentTitle->getTitle();
    peru::P<peru::IURI> uri =
        peru::pathToURIViaSystem(wxutil::fromWxString(m_currentTitle->getFile().GetFullPath()));
    m_preview->previewAudio(
        *uri, wxutil::pathToURIText(getMovieEditorApp()->getFilterFolder().GetFullPath()),
        m_currentTitle->getDuration());
}

void CSelectMusicDialog::onItemActivated(wxListEvent& event) { playRow(int(event.GetIndex())); }

void CSelectMusicDialog::onPlayerPosition(moviedisc::wx::preview::CwxPreviewPanel*, double,
                                          double) {}

void CSelectMusicDialog::onPlayRequested(moviedisc::wx::preview::CwxPreviewPanel*) {
    // With several rows selected only the first is played; with none the request has no effect.
    const std::vector<int> selected = getSelectedRows();
    if (!selected.empty())
        playRow(selected.front());
}

void CSelectMusicDialog::onPaintOverlay(wxDC&, const wxRect&, bool) {}

// Enabling.

void CSelectMusicDialog::onUpdateAdd(wxUpdateUIEvent& event) { event.Enable(isMusicEnabled()); }

void CSelectMusicDialog::onUpdateRemove(wxUpdateUIEvent& event) {
    event.Enable(isMusicEnabled() && m_trackList->GetSelectedItemCount() > 0);
}

void CSelectMusicDialog::onUpdateRandom(wxUpdateUIEvent& event) {
    event.Enable(isMusicEnabled() && getRowCount() > 1);
}

void CSelectMusicDialog::onUpdateMoveUp(wxUpdateUIEvent& event) {
    const std::vector<int> selected = getSelectedRows();
    // Disabled as soon as row 0 is selected, even if other selected rows could still move up, as
    // with rows 0 and 2.
    event.Enable(isMusicEnabled() && !selected.empty() && selected.front() != 0);
}

void CSelectMusicDialog::onUpdateMoveDown(wxUpdateUIEvent& event) {
    const std::vector<int> selected = getSelectedRows();
    event.Enable(isMusicEnabled() && !selected.empty() && selected.back() != getRowCount() - 1);
}

}  // namespace med
