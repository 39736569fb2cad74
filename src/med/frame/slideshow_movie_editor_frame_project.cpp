// med/frame/slideshow_movie_editor_frame_project.cpp: the project's life cycle
// in the main window: the start (autosave recovery, the command line's project,
// the new-project wizard), New, Load and the load thread; saving lives in
// slideshow_movie_editor_frame_save.cpp. A project is read on the load thread
// and put in place on the main thread only once all of it was read, so a
// refused file costs the open project nothing.
#include "med/frame/slideshow_editor_frame.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <system_error>

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>
#include <wx/xrc/xmlres.h>

#include "med/core/error.h"
#include "med/core/localize.h"
#include "med/effects/plugin_item.h"
#include "med/effects/plugin_manager.h"
#include "med/effects/text_effect.h"
#include "med/frame/project_life_cycle.h"
#include "med/main_window/main_window_command_ids.h"
#include "med/main_window/slideshow_movie_editor_preview_panel.h"
#include "med/media/moviedisc_status_frame.h"
#include "med/music/music_item.h"
#include "med/music/music_manager.h"
#include "med/project/project_settings.h"
#include "med/project/project_settings_reader.h"
#include "med/project/project_state_apply.h"
#include "med/project/state_result_signal.h"
#include "med/recording/recording_list.h"
#include "med/recording/recording_manager.h"
#include "med/row_list_box/i_dynamic_row_list_box_row.h"
#include "med/shell/movie_editor_app.h"
#include "med/timeline/slide_duration.h"
#include "med/timeline/slideshow_track_list_box.h"
#include "med/timeline_items/track_list_box_item_resolver_command_event.h"
#include "med/timeline_items/track_list_box_video_item_resolver.h"
#include "peru/cast.h"
#include "peru/exception.h"
#include "peru/i_array.h"
#include "peru/string.h"
#include "peru/uri_to_path.h"
#include "peru/win32/debug_output.h"
#include "peru/win32/os/whole_file.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

void trace(const char* text) { peru::win32::outputDebugText(peru::String(text)); }

/// An autosave file this many whole hours old or older is neither offered nor deleted.
constexpr long kAutosaveMaximumAgeHours = 6;

/// Whole hours since `file` was last written; none when it cannot be read.
/// File time and clock are both taken to the nanosecond: the system's count
/// of whole seconds turns a few milliseconds after the clock does, and a
/// file written in between would read a second younger than it is.
std::optional<long> hoursSinceWritten(const wxFileName& file) {
    namespace fs = std::filesystem;
    // With an error code passed in, a missing or unreadable file is reported through it and not
    // thrown.
    std::error_code error;
    const fs::file_time_type written =
        fs::last_write_time(fs::path(file.GetFullPath().utf8_string()), error);
    if (error)
        return std::nullopt;
    // The cast cuts off the started hour: 5 h 59 min gives 5 and is still under the limit of 6,
    // while 6 h 0 min gives 6 and is not. A time slightly in the future gives 0 and so counts as
    // fresh.
    return long(
        std::chrono::duration_cast<std::chrono::hours>(fs::file_time_type::clock::now() - written)
            .count());
}

/// Closes the window on the first idle event (the start-up benchmark).
class CFirstIdleCloser : public wxEvtHandler {
public:
    explicit CFirstIdleCloser(wxWindow* window) : m_window(window) {}
    void onIdle(wxIdleEvent& event) {
        // Lets the other idle handlers have the event as well.
        event.Skip();
        // Unbound before the window is closed, so that a further idle event does not close it
        // again.
        wxTheApp->Unbind(wxEVT_IDLE, &CFirstIdleCloser::onIdle, this);
        peru::win32::outputDebugText(peru::String("first idle event\n"));
        m_window->Close();
    }

private:
    wxWindow* m_window;
};

wxString projectXmlErrorText() {
    return localizeToWx("med.CSlideshowMovieEditorFrame.projectfileerror",
                        "could not read the project xml");
}

// The callers append the path of the file concerned.
wxString fileNotFoundText() {
    return localizeToWx("med.openfiles.error.fileNotFound",
                        "The project file could not be opened. The following file could not be "
                        "found.\n\n");
}

/// The catalogue's transition of a text id; null when it is not installed.
peru::P<CPluginItem> findTransition(CMovieEditorApp& app, const wxString& textId) {
    // Searches the catalogue from the start and returns the first match. An empty id, or an
    // application without a plugin manager, gives null like an unknown id.
    CPluginManager* plugins = app.getPluginManager();
    if (!plugins || textId.empty())
        return nullptr;
    for (int i = 0; i < plugins->getItemCount(); ++i)
        if (plugins->getItemAt(i)->getTextId() == textId)
            return plugins->getItemAt(i);
    return nullptr;
}

// Copies the read settings into the window's slide settings. A transition that is not installed is
// set as null and does not stop the load.
void applySettings(const SProjectSettings& settings, CMovieEditorApp& app, CSlideDuration& slides) {
    slides.setPictureDuration(settings.pictureDuration);
    slides.setTransitionDuration(settings.transitionDuration);
    slides.setAutoLengthEnabled(settings.autoLengthEnabled);
    slides.setTransitionProportion(settings.transitionProportion);
    slides.setBackgroundEnabled(settings.backgroundEnabled);
    slides.setBackgroundCastShadows(settings.backgroundCastShadows);
    slides.setBackgroundAutomaticColour(settings.backgroundAutomaticColour);
    slides.setBackgroundColour(settings.backgroundColour);
    slides.setGlobalFadeInOut(settings.globalFadeInOut);
    slides.setKenBurnsEnabled(settings.kenBurnsEffect);
    slides.setKenBurnsEffectType(settings.kenBurnsEffectType);
    slides.setTransition(findTransition(app, settings.transition));
    std::vector<peru::P<CPluginItem>> random;
    // Ids that are not installed are dropped and the rest keep their order: five ids with two
    // unknown leave three. The result replaces the old choice even when it is empty.
    for (const wxString& textId : settings.randomPlugins)
        if (peru::P<CPluginItem> plugin = findTransition(app, textId))
            random.push_back(plugin);
    slides.setRandomPlugins(random);
}

}  // namespace

// Counts items, not rows: a timeline whose rows are all empty has no items.
bool timelineHasItems(const CTrackListBox& timeline) {
    for (int i = 0; i < timeline.getRowCount(); ++i)
        if (timeline.getRow(i)->getItemCount() > 0)
            return true;
    return false;
}

/// Reads a project text into plain values; the main thread applies them.
class CSlideshowMovieEditorFrame::CLoadStateThread : public wxThread {
public:
    // A detached thread deletes itself when it ends, so it holds its own references to the reader
    // and the result, which loadProjectState() goes on using afterwards.
    CLoadStateThread(peru::P<CStateResultSignal> result, peru::P<CSettingsReader> reader)
        : wxThread(wxTHREAD_DETACHED), m_reader(std::move(reader)), m_result(std::move(result)) {
        // An empty text stands for success later on, so it must be empty before the reading
        // starts.
        m_result->setText("");
    }

protected:
    // Each exception caught here becomes a text for the user and an error for the log, since the
    // main thread can learn of it only through the result.
    ExitCode Entry() override {
        trace("## loadState #1\n");
        try {
            // A plain false sets only the text, so loadProjectState() has a message to show but no
            // detail to log.
            if (!m_reader->loadState())
                m_result->setText(projectXmlErrorText());
        } catch (const CError& error) {
            // Here the error's own string is added to the message, as it tells what was not found;
            // other errors show the general text.
            if (error.getCode() == kFileNotFoundError)
                m_result->setText(fileNotFoundText() + wxString::FromUTF8(error.getString()));
            else
                m_result->setText(projectXmlErrorText());
            m_result->setError(error);
        } catch (const std::exception& error) {
            m_result->setText(projectXmlErrorText());
            m_result->setError(CError(16, wxString::FromUTF8(error.what())));
        } catch (...) {
            m_result->setText(projectXmlErrorText());
            m_result->setError(CError(16, "unknown exception while saving projectxml"));
        }
        // Must come last: the main thread reads text and error once the result is finished, so
        // both have to be written by then. It is reached after a failure too, or the wait would
        // not end.
        m_result->setFinished();
        trace("## loadState #11\n");
        return 0;
    }

private:
    peru::P<CSettingsReader> m_reader;
    peru::P<CStateResultSignal> m_result;
};

// The start and New.

bool CSlideshowMovieEditorFrame::startProject(bool checkAutosave, bool newProjectPage,
                                              const wxString& openPath) {
    // Only the presence of the variable counts, not its value.
    if (wxGetEnv("LUMI_EXIT_ON_FIRST_IDLE", nullptr)) {
        auto* closer = new CFirstIdleCloser(this);
        wxTheApp->Bind(wxEVT_IDLE, &CFirstIdleCloser::onIdle, closer);
    }

    // The flag checkAutosave also marks the start of the program as against New. It is passed on
    // as disableCancel, keeps the slide settings from being reset, and loads a project chosen in
    // the wizard without the status window.
    const wxFileName autosave = m_application->getAutosavePath();
    if (checkAutosave && autosave.FileExists()) {
        // When the age cannot be read, the file is left alone and the start goes on as if there
        // were none.
        if (const std::optional<long> hours = hoursSinceWritten(autosave)) {
            if (*hours < kAutosaveMaximumAgeHours) {
                const int answer = wxMessageBox(
                    localizeToWx("med.CSlideshowMovieEditorFrame.autosaveload.message",
                                 "An autosavefile was found.\nDo you want to load this file?"),
                    localizeToWx("med.CSlideshowMovieEditorFrame.autosaveload.caption",
                                 "Found an autosave file"),
                    wxYES_NO | wxICON_QUESTION | wxCENTRE, this);
                // Yes ends the start here with true, even when the load fails; the wizard is not
                // shown then.
                if (answer == wxYES) {
                    // A recovered show is saved nowhere yet: closing asks, and
                    // the autosave stays until it is saved or given up.
                    if (loadProject(autosave, false, true)) {
                        // Must follow loadProject(), which clears the mark on success.
                        m_modified = true;
                        updateTitle();
                    }
                    restartAutosaveTimer();
                    return true;
                }
                // A refused autosave is deleted, so the next start does not ask about it again.
                // The start then goes on with the given path or the wizard.
                wxRemoveFile(autosave.GetFullPath());
            }
        }
    }

    bool wizardRun = false;
    int choice = 0;
    // All three conditions are needed: a path that is missing on disk or lacks the project
    // extension is only logged, and the wizard runs instead.
    if (!openPath.empty() && wxFileName::FileExists(openPath) &&
        openPath.EndsWith(getProjectFileExtension())) {
        // The path is stored and an event queued, so the load runs from the event loop after this
        // method has returned; onOpenPendingProject() picks it up.
        m_pendingOpenPath = openPath;
        GetEventHandler()->QueueEvent(
            new wxCommandEvent(EVT_MED_POSTED_COMMAND, kPostedOpenPendingProject));
    } else {
        if (!openPath.empty())
            m_application->writeLog("project file given but not opened: " + openPath);
        wizardRun = true;
        int aspect = 1;
        wxString projectPath;
        choice = runNewProjectWizard(checkAutosave, newProjectPage, aspect, projectPath);
        // New resets the settings only for a wizard that was not cancelled.
        if (!checkAutosave && (choice == 1 || choice == 2))
            m_slideshowSettings->reset(*m_application);
        if (choice == 1) {
            m_application->setAspectRatio(aspect);
            resetForNewProject();
        } else if (choice == 2) {
            loadProject(wxFileName(projectPath), !checkAutosave, false);
        }
    }
    restartAutosaveTimer();
    // False only when New ran the wizard and it ended with choice 0. A posted path, a choice other
    // than 0 and the program's start all give true.
    return !wizardRun || choice != 0 || checkAutosave;
}

void CSlideshowMovieEditorFrame::onNewProject(wxCommandEvent&) {
    // Ignored while a project is being loaded. The question about unsaved changes comes only when
    // there are some, and a refusal there keeps the open project.
    if (m_projectWorkerBusy || (m_modified && !confirmClose()))
        return;
    startProject(false, true, wxString());
}

void CSlideshowMovieEditorFrame::onNewProjectBase(wxCommandEvent&) {
    // The same guards as in onNewProject(), but no wizard: the aspect ratio stays, and of the
    // slide settings only the two that resetForNewProject() switches off change.
    if (m_projectWorkerBusy || (m_modified && !confirmClose()))
        return;
    resetForNewProject();
}

void CSlideshowMovieEditorFrame::resetForNewProject() {
    // The application may have no default effect (a bare start); the project keeps its own.
    if (!m_textEffect)
        m_textEffect = peru::newObject<CTextEffect>();
    m_slideshowSettings->setAutoLengthEnabled(false);
    m_slideshowSettings->setChangeModifiedSlides(false);
    // A cleared name means that the show has no file, as after a recovered autosave.
    m_projectFile.Clear();
    m_addedItems.clear();
    // Cancelled before the timeline is cleared, so that no pending work is left for items that are
    // about to go.
    if (CTrackListBoxVideoItemResolver* resolver = m_timeline->getItemResolver())
        resolver->cancelAll();
    // The preview plays the present show, so it is stopped before the timeline and the music are
    // emptied.
    stopPreviewIfPlaying();
    m_timeline->clear();
    showTime(0, false);
    m_musicList->clear();
    if (CRecordingManager* recordings = m_application->getRecordingManager())
        recordings->clear();
    for (CRecordingList* list : m_recordingLists)
        list->refresh();
    m_textEffect->reset();
    updateStatusBar();
    // Set after everything was emptied, so a change mark left by those steps does not remain on
    // the new, empty show. The title is updated after it for the same reason.
    m_modified = false;
    m_autosavePending = false;
    updateTitle();
    showEmptyTimelineHint();
    m_timeline->Refresh();
    // Asked last, when the empty project is fully in place, because the box runs its own event
    // loop.
    const int answer = wxMessageBox(
        localizeToWx("med.CSlideshowEditorFrame.newproject.message.message",
                     "Currently there are no pictures in the tracklist. Would you like to add "
                     "file now?"),
        localizeToWx("med.CSlideshowMovieEditorFrame.newproject.message.title", "Add files"),
        wxYES_NO | wxICON_QUESTION, this);
    // Acts as a press of the add button. The event is copied into the queue and handled after this
    // method has returned.
    if (answer == wxYES)
        GetEventHandler()->AddPendingEvent(wxCommandEvent(wxEVT_BUTTON, XRCID("MovieAddButton")));
}

// Load.

void CSlideshowMovieEditorFrame::onLoadProject(wxCommandEvent&) {
    if (m_projectWorkerBusy)
        return;
    // Stops before the question and the file dialog, so the preview stays stopped even when the
    // user gives up.
    stopPreviewIfPlaying();
    if (m_modified && !confirmClose())
        return;
    peru::P<peru::IArray> chosen = m_application->showOpenFileDialog(
        this,
        localizeToWx("med.CSlideshowMovieEditorFrame.loadprojecttitle", "Load project"),
        getProjectFileFilter(), getProjectFileWildcards(), false, false, "loadProject");
    // No result and an empty one both mean that nothing was chosen.
    if (chosen && chosen->getCount() > 0) {
        // The dialog returns URIs, and only the first is used; it is turned into a system path,
        // and an empty result is skipped.
        const wxString path = wxutil::toWxString(
            peru::uriToPathViaSystem(peru::query<peru::IURI>(chosen->get(0)), 0));
        if (!path.empty())
            loadProject(wxFileName(path), true, false);
    }
    updateTitle();
}

void CSlideshowMovieEditorFrame::onOpenPendingProject(wxCommandEvent&) {
    // Tested again here because the event comes later than the request. During a running load the
    // path is kept, not dropped.
    if (m_pendingOpenPath.empty() || m_projectWorkerBusy)
        return;
    // Copied and cleared before the load, so a second event finds nothing to open.
    const wxFileName file(m_pendingOpenPath);
    m_pendingOpenPath.clear();
    loadProject(file, true, false);
}

// Reads the file, has loadProjectState() put it in place, and only then takes over the file name.
// Returns true only when the project is in place. A refused project has already been reported by
// loadProjectState(), so a false from there shows no second box.
bool CSlideshowMovieEditorFrame::loadProject(const wxFileName& file, bool showStatus,
                                             bool isAutosave) {
    trace("+++ loadProject-START +++\n");
    m_addedItems.clear();
    std::string bytes;
    bool loaded = false;
    try {
        // A failed read is thrown as a file-not-found error, so it is logged and shown by the
        // handler below like the other errors.
        if (!peru::win32::os::readWholeFile(file.GetFullPath().utf8_string(), bytes))
            throw CError(kFileNotFoundError, file.GetFullPath());
        trace("+++ loadState-START +++\n");
        loaded = loadProjectState(bytes, showStatus, file);
        trace("+++ loadState-END +++\n");
    } catch (const CError& error) {
        m_application->logError("could not open the project " + file.GetFullPath() + ": " +
                                wxString::FromUTF8(error.getString()));
        showLoadError(fileNotFoundText() + file.GetFullPath());
    } catch (const std::exception& error) {
        m_application->logError("could not open the project " + file.GetFullPath() + ": " +
                                wxString::FromUTF8(error.what()));
        showLoadError(fileNotFoundText() + file.GetFullPath());
    }
    // After a failure the hint and the file name are left as they were, so a later save does not
    // go to the refused file.
    if (loaded) {
        // A project may load correctly and still have no items; it then gets the same hint as a
        // new one.
        if (timelineHasItems(*m_timeline))
            m_timeline->setHintText("");
        else
            showEmptyTimelineHint();
        // A loaded autosave is the state of some project, never its file.
        if (isAutosave)
            m_projectFile.Clear();
        else
            m_projectFile = wxFileName(file.GetFullPath());
    }
    updateTitle();
    // Done after a failure as well, so the lists match whatever the recording manager now holds.
    for (CRecordingList* list : m_recordingLists)
        list->refresh();
    trace("+++ loadProject-END +++\n");
    return loaded;
}

void CSlideshowMovieEditorFrame::showLoadError(const wxString& text) {
    wxMessageBox(text, localizeToWx("med.error.error", "Error"), wxOK | wxICON_ERROR, this);
}

// Works in three steps: the thread reads the bytes into a state, applyProjectState() puts that
// into the timeline, music and recordings, and the settings follow. A CError or std::exception in
// the first two ends in the fail helper, which shows a message and returns false. The settings are
// touched only after both have succeeded.
bool CSlideshowMovieEditorFrame::loadProjectState(const std::string& bytes, bool showStatus,
                                                  const wxFileName& file) {
    // The application may have no default effect (a bare start); the project keeps its own.
    if (!m_textEffect)
        m_textEffect = peru::newObject<CTextEffect>();
    auto reader =
        peru::newObject<CSettingsReader>(file, m_application->isAutoReplaceMissingPictures());
    reader->setBytes(bytes);

    // The resolver stays off while the project is read and put in place: its
    // failure reports would remove items the load is about to replace.
    CTrackListBoxVideoItemResolver* resolver = m_timeline->getItemResolver();
    // Remembers whether it ran, so that a resolver already stopped before the load is not started
    // by it.
    const bool resolverWasRunning = resolver && !resolver->isStopped();
    if (resolverWasRunning)
        resolver->stop();
    // Holds the application for the whole method, so it outlives the wait even if the member is
    // let go meanwhile.
    peru::P<CMovieEditorApp> keepApplication = m_application;
    // New, Load and the pending open return at once while this flag is set, so no second load
    // starts inside this one.
    CBusyScope busy(m_projectWorkerBusy);
    // Keeps the user out of the project while it is being replaced; undone in the fail helper or
    // once the new project is in place.
    Disable();

    CMoviediscStatusFrame* statusFrame = nullptr;
    if (showStatus) {
        statusFrame = new CMoviediscStatusFrame(this);
        statusFrame->Show();
        statusFrame->setTitleText(
            localizeToWx("med.CSlideshowEditorFrame.progresstitle", "Loading project"));
        statusFrame->setStatusText("");
        reader->setProgress([statusFrame](int current, int total) {
            statusFrame->setProgress(current, total);
        });
    }
    peru::P<CStateResultSignal> result = createStateResultSignal();
    auto* thread = new CLoadStateThread(result, reader);
    // A detached thread deletes itself only if it ran, so after a failed start it is deleted here.
    // The result is then filled in the way the thread would have done it, which lets the wait end
    // and the common error path take over.
    if (thread->Run() != wxTHREAD_NO_ERROR) {
        delete thread;
        result->setError(CError(kInternalError, "Could not start the load thread"));
        result->setText(projectXmlErrorText());
        result->setFinished();
    }
    // After a successful Run() the thread pointer must not be used any more; the result alone
    // tells when the reading is over. Only then is the reader's state read below.
    waitForWorker(*result);
    // Taken away before any message box of this method can appear.
    if (statusFrame)
        statusFrame->Destroy();

    // Written before the check for errors, so the log has the reader's lines for a refused project
    // too.
    for (const wxString& line : reader->getLogLines())
        m_application->writeLog(line);

    // The message is for the user and the detail for the log. The window is enabled before the
    // box, which has it as parent, and the false result lets callers return the call directly.
    auto fail = [&](const wxString& message, const wxString& detail) {
        trace("## loadState-hasError \n");
        if (!detail.empty())
            m_application->logError("could not read the project xml\n " + detail);
        Enable();
        if (resolverWasRunning)
            resolver->restart();
        showLoadError(message);
        return false;
    };
    // Either sign counts as a failure: a plain false from the reader leaves only a text, while a
    // caught exception leaves both.
    if (result->hasError() || !result->getText().empty())
        return fail(result->getText().empty() ? projectXmlErrorText() : result->getText(),
                    result->hasError() ? wxString::FromUTF8(result->getError().getString())
                                       : wxString());

    // The project was read whole; put it in place. Its recordings are copied
    // into a folder of their own, which replaces the open project's only
    // when everything is in place.
    CRecordingManager* recordings = m_application->getRecordingManager();
    // Declared outside the try block because the handlers need it to remove the folder again.
    wxFileName recordingCopies;
    SAppliedProject applied;
    try {
        // Carries plain pointers to the window's own objects, which are only lent for the call to
        // applyProjectState().
        SProjectTargets targets;
        targets.trackList = m_timeline;
        targets.musicList = m_musicList.get();
        targets.recordings = recordings;
        targets.textEffect = m_textEffect.get();
        // With a recording manager the copies go to a new folder it provides, otherwise to a
        // temporary path of the application.
        if (recordings)
            recordingCopies = recordings->makeProjectFolder();
        else
            recordingCopies = m_application->getTempFilePath("Recording");
        targets.recordingCopyFolder = recordingCopies;
        CMovieEditorApp& app = *m_application;
        // A catalogue item that is not a CAnimationItem fails the cast and gives null, just like
        // one that is not installed.
        targets.findTransition = [&app](const wxString& textId) {
            peru::P<CPluginItem> found = findTransition(app, textId);
            return peru::P<CAnimationItem>(dynamic_cast<CAnimationItem*>(found.get()));
        };
        targets.makeMusicItem = [](const wxFileName& musicFile, double volume) {
            return createMusicItem(musicFile.GetFullPath(), nullptr, volume);
        };
        applied = applyProjectState(reader->getState(), targets);
    } catch (const CError& error) {
        // Removes the copies made so far, so a failed load leaves no folder behind with the
        // manager.
        if (recordings)
            recordings->removeProjectFolder(recordingCopies);
        return fail(error.getCode() == kFileNotFoundError
                        ? fileNotFoundText() + wxString::FromUTF8(error.getString())
                        : projectXmlErrorText(),
                    wxString::FromUTF8(error.getString()));
    } catch (const std::exception& error) {
        if (recordings)
            recordings->removeProjectFolder(recordingCopies);
        return fail(projectXmlErrorText(), wxString::FromUTF8(error.what()));
    }

    // Enabled before the box below, so the user returns to a usable window.
    Enable();
    trace("## endUpdate \n");
    // Missing pictures do not fail the load. Their paths are listed, one to a line, only when
    // there was no status window, as for a recovered autosave or a project chosen at the start.
    if (!showStatus && !applied.missingPictures.empty()) {
        wxString list;
        for (const wxString& path : applied.missingPictures)
            list += path + "\n";
        wxMessageBox(list,
                     localizeToWx("med.openfiles.error.title", "Error while opening"),
                     wxOK | wxICON_INFORMATION, this);
    }

    trace("## loadState #12\n");
    // Has to come before applyDurations() below, which takes its transition from these settings.
    applySettings(applied.settings, *m_application, *m_slideshowSettings);
    m_slideshowSettings->setTitle(applied.title);
    m_slideshowSettings->setAskForTitle(applied.askForTitle);
    // A project without a subtitle font leaves the application's default text attributes as they
    // are.
    if (applied.hasSubtitleFont)
        m_application->setDefaultTextAttributes(applied.subtitleFont);
    m_application->setAspectRatio(applied.aspectRatio);
    m_application->setVideoNorm(applied.videoNorm);
    // The project's own single transition, not the one the timeline kept from the
    // show before, and the durations the loaded show runs with (fitted to its music
    // when its length follows the music): the slides keep what they were saved with.
    m_timeline->applyDurations(m_slideshowSettings->getTransition(), getCurrentPictureDuration(),
                               getCurrentTransitionDuration(), 0, true, false);
    showTime(0, false);
    // The status message is dropped only when there are items; an empty project keeps it.
    if (timelineHasItems(*m_timeline))
        m_statusMessage.clear();
    updateStatusBar();
    // Cleared after the steps that change the timeline and the settings, so loading alone does not
    // count as an edit. startProject() sets it again for a recovered autosave.
    m_modified = false;
    updateTitle();
    // Started again last, when the items it works on are the new project's.
    if (resolverWasRunning)
        resolver->restart();
    return true;
}

}  // namespace med
