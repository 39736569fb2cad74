// med/frame/slideshow_movie_editor_frame_save.cpp: Save, Save as, the autosave
// and the save thread of the main window. The timeline and the music are
// walked into the writers on the main thread before any event is dispatched,
// and the window takes no input until the file is written, so what is saved
// is the show as it was when the save began; the thread only turns the
// writer's tree into text and replaces the file atomically. An autosave that
// falls due while a dialog holds the window waits until the window is free.
#include "med/frame/slideshow_editor_frame.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <thread>

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>

#include "med/core/error.h"
#include "med/core/localize.h"
#include "med/effects/plugin_item.h"
#include "med/effects/text_effect.h"
#include "med/frame/modal_window.h"
#include "med/frame/project_life_cycle.h"
#include "med/media/moviedisc_status_frame.h"
#include "med/music/music_manager.h"
#include "med/project/project_settings.h"
#include "med/project/project_xml_writer.h"
#include "med/project/recordings_folder.h"
#include "med/project/state_result_signal.h"
#include "med/recording/recording_list.h"
#include "med/recording/recording_manager.h"
#include "med/shell/movie_editor_app.h"
#include "med/timeline/slide_duration.h"
#include "med/timeline/slideshow_track_list_box.h"
#include "med/timeline_items/track_list_box_video_item_resolver.h"
#include "peru/exception.h"
#include "peru/win32/os/whole_file.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

SProjectSettings settingsOf(const CSlideDuration& slides, const CMusicManager& music) {
    SProjectSettings settings;
    settings.pictureDuration = slides.getPictureDuration();
    settings.transitionDuration = slides.getTransitionDuration();
    settings.autoLengthEnabled = slides.isAutoLengthEnabled();
    settings.transitionProportion = slides.getTransitionProportion();
    settings.backgroundEnabled = slides.isBackgroundEnabled();
    settings.backgroundCastShadows = slides.isBackgroundCastShadows();
    settings.backgroundAutomaticColour = slides.isBackgroundAutomaticColour();
    settings.backgroundColour = slides.getBackgroundColour();
    settings.musicOnStartCredits = music.isMusicAllowedOnStartCredits();
    settings.musicOnEndCredits = music.isMusicAllowedOnEndCredits();
    settings.globalFadeInOut = slides.isGlobalFadeInOut();
    settings.kenBurnsEffect = slides.isKenBurnsEnabled();
    settings.kenBurnsEffectType = slides.getKenBurnsEffectType();
    if (slides.getTransition())
        settings.transition = slides.getTransition()->getTextId();
    for (const peru::P<CPluginItem>& plugin : slides.getRandomPlugins())
        settings.randomPlugins.Add(plugin->getTextId());
    return settings;
}

/// Blocks a save for good once its temporary file is on disk, so that a test can
/// kill the editor there ("LUMI_TEST_PAUSE_SAVE" set).
void pauseSaveForTesting(const std::string& tempPath) {
    if (!std::getenv("LUMI_TEST_PAUSE_SAVE"))
        return;
    std::fprintf(stderr, "save paused after writing %s\n", tempPath.c_str());
    std::fflush(stderr);
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}

/// Holds a save on its thread for "LUMI_TEST_SAVE_DELAY_MS" milliseconds, so
/// that a test can use the window while the file is being written.
void delaySaveForTesting() {
    const char* delay = std::getenv("LUMI_TEST_SAVE_DELAY_MS");
    const int milliseconds = delay ? std::atoi(delay) : 0;
    if (milliseconds <= 0)
        return;
    std::fprintf(stderr, "save delayed\n");
    std::fflush(stderr);
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    std::fprintf(stderr, "save delay over\n");
    std::fflush(stderr);
}

/// The trash refused an editor-made recordings folder; the save goes on.
void logRecordingsFolderNote(CMovieEditorApp& app, const wxString& note) {
    if (!note.empty())
        app.logError(note);
}

/// For one save: the window takes no input and the thumbnail worker starts
/// no new work; both come back as they were (a dialog's disabling stays).
class CSaveScope {
public:
    CSaveScope(wxWindow& window, CTrackListBoxVideoItemResolver* resolver)
        : m_window(window), m_wasEnabled(window.IsEnabled()),
          m_resolver(resolver && !resolver->isStopped() ? resolver : nullptr) {
        if (m_wasEnabled)
            m_window.Disable();
        if (m_resolver)
            m_resolver->stop();
    }
    ~CSaveScope() {
        if (m_wasEnabled)
            m_window.Enable();
        if (m_resolver) {
            try {
                m_resolver->restart();
            } catch (const std::exception&) {
                // No worker started: the thumbnails come with the next request.
            }
        }
    }
    CSaveScope(const CSaveScope&) = delete;
    CSaveScope& operator=(const CSaveScope&) = delete;

private:
    wxWindow& m_window;
    const bool m_wasEnabled;
    CTrackListBoxVideoItemResolver* m_resolver;
};

}  // namespace

/// Turns the filled project writer into text, then writes it to the target
/// when there is one, else hands it back through the result.
class CSlideshowMovieEditorFrame::CSaveStateThread : public wxThread {
public:
    CSaveStateThread(peru::P<CStateResultSignal> result, CStatusFrame* statusFrame,
                     peru::P<CXmlWriter> projectWriter, const wxFileName& target, bool pausable)
        : wxThread(wxTHREAD_DETACHED), m_projectWriter(std::move(projectWriter)),
          m_statusFrame(statusFrame), m_result(std::move(result)),
          m_target(target.GetFullPath().utf8_string()), m_pausable(pausable) {}

protected:
    ExitCode Entry() override {
        try {
            const wxString text = m_projectWriter->toXmlText();
            if (m_statusFrame)
                m_statusFrame->setProgress(7, 7);
            if (m_pausable)
                delaySaveForTesting();
            if (m_target.empty()) {
                m_result->setText(text);
            } else {
                // The text went to the file: the copy for the main thread would
                // cost as much as the write.
                const wxScopedCharBuffer utf8 = text.utf8_str();
                peru::win32::os::replaceFileAtomically(
                    m_target, std::string(utf8.data(), utf8.length()), 0666, false,
                    m_pausable ? &pauseSaveForTesting : nullptr);
            }
        } catch (const CError& error) {
            m_result->setError(error);
        } catch (const std::exception& error) {
            m_result->setError(CError(16, wxString::FromUTF8(error.what())));
        } catch (...) {
            m_result->setError(CError(16, "unknown exception while saving projectxml"));
        }
        m_result->setFinished();
        return 0;
    }

private:
    peru::P<CXmlWriter> m_projectWriter;
    CStatusFrame* m_statusFrame;
    peru::P<CStateResultSignal> m_result;
    std::string m_target;
    bool m_pausable;
};

void CSlideshowMovieEditorFrame::onSaveProject(wxCommandEvent& event) {
    if (m_projectWorkerBusy)
        return;
    if (m_projectFile.IsOk() && m_projectFile.FileExists())
        saveProject(m_projectFile, true);
    else
        onSaveProjectAs(event);
}

void CSlideshowMovieEditorFrame::onSaveProjectAs(wxCommandEvent&) {
    if (m_projectWorkerBusy)
        return;
    wxFileName chosen;
    const wxString extension = getProjectFileExtension();
    const wxString wildcard = wxString::Format(
        "*%s (*%s)|*%s|%s (*.*)|*.*", getProjectFileTypeName(), extension, extension,
        localizeToWx("med.CSlideshowMovieEditorFrame.allfiles", "All files"));
    // Never the working folder (the source tree, for the start script): the open project's
    // folder, else where the last project was saved.
    const wxString folder = m_projectFile.IsOk() && m_projectFile.DirExists()
                                ? m_projectFile.GetPath()
                                : m_application->getLastSaveProjectPath().GetPath();
    if (!m_application->showWxFileDialog(
            this, localizeToWx("med.CSlideshowMovieEditorFrame.saveprojecttitle", "Save project"),
            localizeToWx("med.CSlideshowMovieEditorFrame.defaultfilename", "MyProject"), folder,
            wildcard, chosen))
        return;
    // The toolkit's save dialog keeps a name as typed: without the extension the project
    // would not show under Load project's file type. The dialog asked only about the name
    // as typed.
    if (!chosen.HasExt()) {
        chosen.SetExt(extension.Mid(1));
        if (chosen.FileExists() &&
            wxMessageBox(localizeToWx("med.CEncodeWizard.FileExists.Message",
                                      "The file you have entered already exists. Do you want "
                                      "to overwrite it?"),
                         localizeToWx("med.CEncodeWizard.FileExists.Title", "Overwrite file"),
                         wxYES_NO | wxICON_QUESTION, this) != wxYES)
            return;
    }
    if (saveProject(chosen, false))
        m_application->setLastSaveProjectPath(wxFileName::DirName(chosen.GetPath()));
}

bool CSlideshowMovieEditorFrame::saveProject(const wxFileName& file, bool keepRecordingsFolder) {
    stopPreviewIfPlaying();
    wxFileName target(file);
    target.MakeAbsolute();
    try {
        CRecordingManager* recordings = m_application->getRecordingManager();
        const wxFileName folder = recordingsFolderOf(target);
        if (!recordings || recordings->dumpCount() == 0) {
            if (!keepRecordingsFolder)
                logRecordingsFolderNote(*m_application, removeEditorRecordingsFolder(folder));
        } else {
            logRecordingsFolderNote(*m_application, fillRecordingsFolder(folder, *recordings));
            for (CRecordingList* list : m_recordingLists)
                list->refresh();
            m_timeline->relocateRecordings(target);
        }
        saveProjectState(true, target);
    } catch (const CError& error) {
        m_application->logError("could not save the project " + target.GetFullPath() + ": " +
                                wxString::FromUTF8(error.getString()));
        wxMessageBox(wxString::FromUTF8(error.getString()),
                     localizeToWx("med.error.error", "Error"), wxOK | wxICON_ERROR, this);
        return false;
    } catch (const peru::CException& error) {
        const wxString text = wxutil::toWxString(error.getText());
        m_application->logError("could not save the project " + target.GetFullPath() + ": " + text);
        wxMessageBox(text, localizeToWx("med.error.error", "Error"), wxOK | wxICON_ERROR, this);
        return false;
    }
    m_projectFile = target;
    m_modified = false;
    updateTitle();
    return true;
}

void CSlideshowMovieEditorFrame::saveProjectState(bool showStatus, const wxFileName& target) {
    // The application may have no default effect (a bare start); the project keeps its own.
    if (!m_textEffect)
        m_textEffect = peru::newObject<CTextEffect>();
    peru::P<CXmlWriter> projectWriter = createXmlWriter(true, 2);
    projectWriter->setTitle(m_slideshowSettings->getTitle());
    projectWriter->setAspectRatio(m_application->getAspectRatio());
    projectWriter->setVideoNorm(m_application->getVideoNorm());
    writeProjectSettings(*projectWriter, settingsOf(*m_slideshowSettings, *m_musicList));
    projectWriter->addTextEffect(*m_textEffect);
    projectWriter->writeDefaultSubtitleFont(m_application->getDefaultTextAttributes());
    peru::P<ITracklistWriter> descriptionWriter = createMovieDescriptionWriter(false);

    CBusyScope busy(m_projectWorkerBusy);
    CSaveScope saving(*this, m_timeline->getItemResolver());
    peru::P<CStateResultSignal> result = createStateResultSignal();
    auto* statusFrame = new CMoviediscStatusFrame(this);
    statusFrame->setProgressLabelHidden(true);
    statusFrame->setTitleText(
        localizeToWx("med.CSlideshowEditorFrame.savestate", "Saving project"));
    statusFrame->setStatusText("");
    statusFrame->setProgress(-1, -1);
    if (showStatus)
        statusFrame->Show();
    try {
        // Read here, with no event in between: nothing the window does later
        // reaches the writers.
        statusFrame->setProgress(1, 7);
        m_timeline->writeTracks(*projectWriter);
        statusFrame->setProgress(2, 7);
        m_musicList->write(*projectWriter);
        statusFrame->setProgress(3, 7);
        m_timeline->writeTracks(*descriptionWriter);
        statusFrame->setProgress(4, 7);
        m_musicList->write(*descriptionWriter);
        statusFrame->setProgress(5, 7);
        projectWriter->setDescriptionNode(descriptionWriter->getInfileXmlNode());
        statusFrame->setProgress(6, 7);
    } catch (const CError& error) {
        result->setError(error);
        result->setFinished();
    } catch (const std::exception& error) {
        result->setError(CError(16, wxString::FromUTF8(error.what())));
        result->setFinished();
    }
    if (!result->isFinished()) {
        auto* thread = new CSaveStateThread(result, showStatus ? statusFrame : nullptr,
                                            projectWriter, target, showStatus);
        if (thread->Run() != wxTHREAD_NO_ERROR) {
            delete thread;
            result->setError(CError(kInternalError, "Could not start the save thread"));
            result->setFinished();
        }
    }
    waitForWorker(*result);
    statusFrame->Destroy();
    if (result->hasError())
        throw result->getError();
    updateTitle();
    if (timelineHasItems(*m_timeline))
        m_timeline->setHintText("");
}

// The autosave.

void CSlideshowMovieEditorFrame::onAutosaveTimer(wxTimerEvent&) { autosaveWhenWindowIsFree(); }

void CSlideshowMovieEditorFrame::autosaveWhenWindowIsFree() {
    if (!m_autosavePending)
        return;
    // A dialog (or a load) holds the window and may hold an item mid-edit:
    // the autosave waits for the window to be free again.
    if (m_projectWorkerBusy || !IsEnabled() || isModalWindowOpen()) {
        if (!m_autosaveWaitsForWindow) {
            m_autosaveWaitsForWindow = true;
            Bind(wxEVT_IDLE, &CSlideshowMovieEditorFrame::onIdleWhileAutosaveWaits, this);
        }
        return;
    }
    m_autosavePending = false;
    try {
        writeAutosave();
    } catch (const CError& error) {
        // The autosave is a convenience: its failure is logged and the project stays open.
        m_application->logError("the autosave failed: " + wxString::FromUTF8(error.getString()));
    } catch (const std::exception& error) {
        m_application->logError("the autosave failed: " + wxString::FromUTF8(error.what()));
    }
}

void CSlideshowMovieEditorFrame::onIdleWhileAutosaveWaits(wxIdleEvent& event) {
    event.Skip();
    if (m_projectWorkerBusy || !IsEnabled() || isModalWindowOpen())
        return;
    Unbind(wxEVT_IDLE, &CSlideshowMovieEditorFrame::onIdleWhileAutosaveWaits, this);
    m_autosaveWaitsForWindow = false;
    // Not from inside the idle pass: the save dispatches events while it waits.
    CallAfter([this] { autosaveWhenWindowIsFree(); });
}

void CSlideshowMovieEditorFrame::writeAutosave() {
    m_application->writeLog("doing autosave\n");
    const wxFileName autosave = m_application->getAutosavePath();
    CRecordingManager* recordings = m_application->getRecordingManager();
    if (recordings && recordings->dumpCount() > 0)
        logRecordingsFolderNote(*m_application,
                                fillRecordingsFolder(recordingsFolderOf(autosave), *recordings));
    saveProjectState(false, autosave);
}

bool CSlideshowMovieEditorFrame::writeAutosaveBeforeFatalEnd() {
    if (!m_modified)
        return false;
    if (m_projectWorkerBusy)
        return true;
    try {
        writeAutosave();
        m_autosavePending = false;
    } catch (const CError& error) {
        m_application->logError("the autosave before the end failed: " +
                                wxString::FromUTF8(error.getString()));
    } catch (const std::exception& error) {
        m_application->logError("the autosave before the end failed: " +
                                wxString::FromUTF8(error.what()));
    } catch (...) {
        // The program is ending on an earlier error, which is the one reported;
        // the show's last autosave, if any, stays.
        m_application->logError("the autosave before the end failed");
    }
    return true;
}

}  // namespace med
