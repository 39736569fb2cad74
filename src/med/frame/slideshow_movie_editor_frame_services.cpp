// med/frame/slideshow_movie_editor_frame_services.cpp: the window's service commands: help,
// language, About, common settings, problem report, the internet-services items, Delete
// recording and closing on the library's request. The theme lists come with the themes; the
// internet-services items do not refill them here.
#include "med/frame/slideshow_editor_frame.h"

#include <wx/app.h>
#include <wx/listctrl.h>

#include "common/dialog/wx/about_dialog.h"
#include "common/dialog/wx/i_internet_services.h"
#include "common/dialog/wx/language_dialog.h"
#include "med/core/global_accessors.h"
#include "med/core/localize.h"
#include "med/inet/tlm_inet_manager.h"
#include "med/main_window/main_window_command_ids.h"
#include "med/music/music_item.h"
#include "med/recording/recording_list.h"
#include "med/recording/recording_manager.h"
#include "med/shell/movie_editor_app.h"
#include "med/shell/problem_report_notice.h"
#include "med/shell/settings_dialog.h"
#include "med/timeline/slideshow_track_list_box.h"
#include "med/widgets/movie_editor_button.h"
#include "med/widgets/skin_manager.h"
#include "med/widgets/skin_manager_bitmap.h"
#include "peru/object.h"
#include "peru/wxutil/wx_string.h"
#include "tlm_lang_manager/language_code.h"

namespace med {

namespace {

/// The version text the library turns into the display version.
constexpr const char* kProgramVersion = "3.0.6.2 (0866)";
// Only the height is fixed: onAbout passes -1 as the width, which makes wxWidgets keep the width
// the dialog already has.
constexpr int kAboutHeight = 450;

/// What the shared dialogs ask of the internet services, over the application's manager (may
/// be null: no language support, no links).
class CDialogInternetServices : public peru::CObject,
                                public common::dialog::wx::IInternetServices {
public:
    // Without a manager the queries answer false and openLinkTarget does nothing, so the dialogs
    // need no null check of their own.
    explicit CDialogInternetServices(tlm_manager2::CTlmInetManager* inet) : m_inet(inet) {}
    bool isLanguageSupportEnabled() override {
        return m_inet && m_inet->isLanguageSupportEnabled();
    }
    void openLinkTarget(int target) override {
        if (m_inet)
            m_inet->openLink(target);
    }
    bool hasLinkTarget(int target) override { return m_inet && m_inet->hasLink(target); }

private:
    // Borrowed, not owned: the adapter never deletes the manager, which has to outlive it.
    tlm_manager2::CTlmInetManager* m_inet;
};

}  // namespace

void CSlideshowMovieEditorFrame::onHelpContents(wxCommandEvent&) {
    m_application->showHelp("introduction");
}

void CSlideshowEditorFrame::onHelp(wxCommandEvent&) {
    m_application->showHelp("med_CSlideshowEditorFrame");
}

void CSlideshowMovieEditorFrame::onSelectLanguage(wxCommandEvent&) {
    peru::P<CSkinManagerBitmap> title = getSkinManager()->getBitmap("SelectLanguageTitle.png");
    // The dialog lives on the heap and is ended with Destroy, on the normal path and in the catch
    // block alike, so an exception from run leaves no hidden window behind.
    auto* dialog = new common::dialog::wx::CLanguageDialog(
        this, *title->getBitmap(), getCommonDialogSkinManager().get(), getLanguageManager().get());
    // The dialog gets a bare pointer to this adapter, so the reference held here must last until
    // run has returned.
    peru::P<CDialogInternetServices> services =
        peru::newObject<CDialogInternetServices>(m_application->getInetManager());
    tlm_lang::CLanguageCode language;
    bool chosen = false;
    try {
        chosen = dialog->run(services.get(), "movieeditor", language);
    } catch (...) {
        dialog->Destroy();
        throw;
    }
    // The chosen language was written to a local record, so it can still be read after the dialog
    // is gone.
    dialog->Destroy();
    // OK with the current language leaves the record empty: nothing changes then.
    const wxString name = wxutil::toWxString(peru::String(language.getName().c_str()));
    if (chosen && !name.empty())
        m_application->setLanguage(name);
}

void CSlideshowMovieEditorFrame::onAbout(wxCommandEvent&) {
    peru::P<CSkinManagerBitmap> picture = getSkinManager()->getBitmap("aboutdialog.png");
    // The raw constant is the fallback: it stays when there is no manager or when the library
    // returns an empty text.
    wxString version = kProgramVersion;
    if (tlm_manager2::CTlmInetManager* inet = m_application->getInetManager()) {
        const wxString display =
            wxutil::toWxString(inet->getProductDisplayVersion(peru::String(kProgramVersion)));
        if (!display.empty())
            version = display;
    }
    auto* dialog = new common::dialog::wx::CAboutDialog(
        this, *picture->getBitmap(),
        localizeToWx("med.CSlideshowMovieEditorFrame.about.notice",
                     "A slideshow editor for pictures, music and titles."),
        kTitle, version);
    try {
        dialog->addFfmpegCredit(kTitle);
        dialog->SetBackgroundColour(*wxWHITE);
        dialog->SetSize(-1, kAboutHeight);
        dialog->run();
    } catch (...) {
        dialog->Destroy();
        throw;
    }
    dialog->Destroy();
}

void CSlideshowEditorFrame::onCommonSettings(wxCommandEvent&) {
    auto* dialog = new CSettingsDialog(this, *m_application);
    bool stored = false;
    try {
        stored = dialog->runCommonSettings();
    } catch (...) {
        dialog->Destroy();
        throw;
    }
    dialog->Destroy();
    // The timer is restarted only when the dialog reports stored settings, and only after the
    // dialog has been destroyed.
    if (stored)
        restartAutosaveTimer();
}

void CSlideshowMovieEditorFrame::onSendProblemReport(wxCommandEvent&) {
    tlm_manager2::CTlmInetManager* inet = m_application->getInetManager();
    if (!inet)
        return;
    // Set by the library when it refuses contact and wants the program closed as well. A plain
    // refusal just ends the command.
    bool closeRequested = false;
    if (!inet->canContactSupport(closeRequested)) {
        if (closeRequested)
            closeApplication();
        return;
    }
    sendProblemReportAndShow(*m_application, this);
}

void CSlideshowMovieEditorFrame::onInternetMenuItem(wxCommandEvent& event) {
    tlm_manager2::CTlmInetManager* inet = m_application->getInetManager();
    if (!inet)
        return;
    // Menu ids run from kCmdFirstInternetItem, and the library counts from 0: the id
    // kCmdFirstInternetItem + 2 is passed on as item 2. A false result is the library's request to
    // close.
    if (!inet->processMenuItem(event.GetId() - kCmdFirstInternetItem))
        closeApplication();
    // An item may have brought new themes.
    fillThemeLists(m_themeMainCategory);
}

void CSlideshowMovieEditorFrame::onDeleteRecording(wxCommandEvent&) {
    CRecordingList* list = m_recordingLists.empty() ? nullptr : m_recordingLists.front();
    // Starting at -1 searches from the first row. With no list or no selection the row is -1 and
    // nothing is removed.
    const long row = list ? list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) : -1;
    if (row >= 0) {
        peru::P<CMusicItem> recording = list->getShownItem(int(row));
        CRecordingManager* manager = m_application->getRecordingManager();
        if (recording && manager) {
            // The file name is copied before the recording is removed, because the timeline still
            // needs it afterwards to find the clips made from that file.
            const wxFileName file = recording->getFile();
            manager->remove(recording);
            // The list is read again after the manager has dropped the recording; refreshed
            // earlier, it would still show it.
            list->refresh();
            if (m_timeline)
                m_timeline->removeRecordingsOfFile(file);
        }
    }
    // Runs on every path, also when nothing was deleted, so the button stays disabled until other
    // code enables it again.
    if (m_deleteRecordingButton)
        m_deleteRecordingButton->Enable(false);
}

// The close requests from the problem report and from the internet items both end here.
void CSlideshowMovieEditorFrame::closeApplication() { hideAndLeaveMainLoop(); }

}  // namespace med
