// med/shell/movie_editor_app_dialogs.cpp: the application object's open-file
// dialog, the choice of the recording device and the problem report.
#include "med/shell/movie_editor_app.h"

#include <exception>

#include <wx/filedlg.h>

#include "med/core/editor_texts.h"
#include "med/core/global_accessors.h"
#include "med/inet/tlm_inet_manager.h"
#include "med/media/movie_disc_handler.h"
#include "med/shell/own_file_dialog.h"
#include "peru/array.h"
#include "peru/cast.h"
#include "peru/media/i_audio_in_device.h"
#include "peru/media/i_system.h"
#include "peru/pathes.h"
#include "peru/win32/debug_output.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

// Opens files through a dialog, restores the recording device named in the settings, and collects
// and sends a problem report. The dialog path maps a purpose to one folder field of the settings,
// starts there, and writes the folder back after a confirmed choice. Device selection compares
// labels with the stored setting and changes only the held device. The report first writes its
// diagnostics through `writeLog`, then hands the existing log files to the internet-services
// manager, which must have been set beforehand.
void trace(const char16_t* text) { peru::win32::outputDebugText(peru::String(text)); }

/// The setting that remembers the folder of a purpose; null for others.
wxFileName* rememberedFolder(SAppSettings& settings, const wxString& purpose) {
    // The pointer leads into `settings` itself, so an assignment through it changes the remembered
    // folder directly.
    if (purpose == "addFile")
        return &settings.lastAddFilePath;
    if (purpose == "openMusic")
        return &settings.lastLoadMusicPath;
    if (purpose == "loadProject")
        return &settings.lastLoadProjectPath;
    return nullptr;
}

const char16_t* startFolderTrace(const wxString& purpose) {
    if (purpose == "addFile")
        return u"## PathModuleAddFile\n";
    if (purpose == "openMusic")
        return u"## PathModuleLoadMusic\n";
    // Also reached for an unknown purpose, but the caller asks only when `rememberedFolder` found
    // a field, which leaves "loadProject" here.
    return u"## PathModuleLoadProject\n";
}

// Stands in when no runner is set; `paths` and `folder` are filled only on OK and stay untouched
// on cancel.
int runFileDialog(wxFileDialog& dialog, wxArrayString& paths, wxString& folder) {
    const int result = dialog.ShowModal();
    if (result == wxID_OK) {
        dialog.GetPaths(paths);
        folder = dialog.GetDirectory();
    }
    return result;
}

/// "med.log" -> "med.1.log".
wxFileName previousLogFile(const wxFileName& current) {
    wxFileName previous(current);
    // `GetName` excludes the extension, so the ".1" lands before ".log" and the folder and
    // extension carry over from the copy.
    previous.SetName(current.GetName() + ".1");
    return previous;
}

}  // namespace

peru::P<peru::IArray> CMovieEditorApp::showOpenFileDialog(wxWindow* parent, const wxString& title,
                                                          const wxString& wildcard,
                                                          const wxArrayString& /*extensions*/,
                                                          bool multiple, bool /*secondFlag*/,
                                                          const wxString& purpose) {
    // The editor's own dialog receives the same folder pointer, null for a purpose that remembers
    // nothing.
    if (m_settings.applicationFileDialog)
        return showOwnFileDialog(parent, title, wildcard, multiple, purpose,
                                 rememberedFolder(m_settings, purpose));
    peru::P<peru::IArray> result;
    peru::newArray(result);
    trace(u"## WXFileDialog\n");

    long style = 0;
    if (multiple) {
        style = wxFD_OPEN | wxFD_MULTIPLE;
        if (purpose == "addFile")
            style |= wxFD_PREVIEW;
    }
    wxFileDialog dialog(parent, title, wxEmptyString, wxEmptyString, wildcard, style);
    wxFileName* remembered = rememberedFolder(m_settings, purpose);
    // A folder that was never set is not OK; the dialog then keeps its default start folder.
    if (remembered && remembered->IsOk()) {
        trace(startFolderTrace(purpose));
        dialog.SetDirectory(remembered->GetPath());
    }
    wxArrayString paths;
    wxString folder;
    const int answer = m_fileDialogRunner ? m_fileDialogRunner(dialog, paths, folder)
                                          : runFileDialog(dialog, paths, folder);
    // Cancelling yields an empty array, not null, and leaves the remembered folder as it was.
    if (answer != wxID_OK)
        return result;
    trace(u"## ShowDialog - OK\n");
    for (const wxString& path : paths)
        result->add(peru::pathToURI(wxutil::fromWxString(path)).get());
    // `DirName` takes the whole string as a folder; a plain `wxFileName` would read the last part
    // of "/home/Pictures" as a file name.
    if (remembered)
        *remembered = wxFileName::DirName(folder);
    return result;
}

void CMovieEditorApp::selectRecordingDevice() { selectRecordingDevice(*getMediaSystem()); }

void CMovieEditorApp::selectRecordingDevice(peru::media::ISystem& system) {
    const wxString stored = m_settings.recordingAudioInDevice;
    // Without a stored label there is nothing to match, so the devices are not even listed.
    if (stored.empty())
        return;
    peru::P<peru::IArray> devices = system.getInputDevices();
    // A null device list counts as zero entries and ends the search without a change.
    for (int32_t i = 0, count = devices ? devices->getCount() : 0; i < count; ++i) {
        auto* device = peru::query<peru::media::IAudioInDevice>(devices->get(i));
        const wxString label = getRecordingDeviceLabel(devices->get(i));
        if (!device || label.empty())
            continue;
        // The comparison is exact, including case; among devices with equal labels the first one
        // wins.
        if (label == stored) {
            m_recordingDevice = device;
            return;
        }
    }
}

wxString CMovieEditorApp::sendProblemReport() {
    // The diagnostics are logged before the log files are attached, and also when no
    // internet-services manager can send them.
    writeLog(wxString("Hardware Support enabled = ") +
             (m_settings.hardwareSupport ? "true" : "false"));
    writeLog(m_movieDiscHandler ? m_movieDiscHandler.get()->getDecodeInfoStoreXMLDebugInfo()
                                : wxString());
    writeLog(m_anvilHandler ? m_anvilHandler->getLogText() : wxString());
    writeLog(m_anvilHandler ? m_anvilHandler->getSystemInfoText() : wxString());

    tlm_manager2::CTlmInetManager* inet = m_inetManager.get();
    if (!inet) {
        logMissingHook("The internet-services manager");
        return wxString();
    }
    std::vector<wxFileName> files = {getCrashLogPath(), getTempFilePath("moviedisc.log")};
    if (m_logManager) {
        wxFileName current(m_logManager->getLogFilePath());
        files.push_back(current);
        files.push_back(previousLogFile(current));
    }
    for (const wxFileName& file : files) {
        // The paths are only candidates: a run without a crash, for example, may have no crash
        // log, and such entries are skipped.
        if (file.IsOk() && file.FileExists())
            inet->addProblemReportFile(
                peru::pathToURI(wxutil::fromWxString(file.GetFullPath())).get());
    }
    // An empty name tells the caller that sending failed, the same answer as without a manager.
    if (!inet->sendProblemReport())
        return wxString();
    return wxutil::toWxString(inet->getLastProblemReportPath());
}

}  // namespace med
