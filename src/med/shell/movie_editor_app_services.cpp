// med/shell/movie_editor_app_services.cpp: the application object's shared
// services: preview size, save dialog, log, help, custom colours and the
// held objects handed out on request.
#include "med/shell/movie_editor_app.h"

#include <cmath>

#include <wx/app.h>
#include <wx/filedlg.h>

#include "graphics/inverting_grey_scale_menu_bar_icon_modifier.h"
#include "med/core/localize.h"
#include "med/core/uri_functions.h"
#include "med/widgets/modal_dialogs.h"
#include "peru/string_tokenizer_enum.h"
#include "peru/win32/help_manager.h"
#include "peru/wxutil/wx_string.h"

namespace med {

namespace {

// Supplies windows with shared services: derived folders, custom colours, preview size, the save
// dialog, logging and help. Objects from libraries above this one come through `getAppHooks`, and
// a missing creation hook is logged and answered with null. The Ken Burns list is made once and
// kept, whereas preview panels and icon modifiers are made anew on each call. Colours and the
// recording device name go into the settings members; log calls do nothing until a log manager is
// set.
constexpr double kWideAspect = 16.0 / 9.0;
constexpr double kNarrowAspect = 4.0 / 3.0;
constexpr double kPreviewWidth = 160;

// Guards both colour accessors before their cast to `size_t`, where -1 would turn into a huge
// index.
bool isCustomColourIndex(int index) {
    return index >= 0 && index < SAppSettingsExtras::kCustomColourCount;
}

}  // namespace

wxFileName CMovieEditorApp::getDvdThemesFolder() const {
    // The getter returns a copy, so appending "dvd" leaves the stored themes folder unchanged.
    wxFileName folder = getThemesFolder();
    folder.AppendDir("dvd");
    return folder;
}

wxFileName CMovieEditorApp::getMiscFolder() const {
    wxFileName folder = getProgramFolder();
    folder.AppendDir("misc");
    return folder;
}

peru::P<peru::IURI> CMovieEditorApp::getUserMusicFolderUri() const {
    return folderToUri(getUserMusicFolder());
}

peru::P<peru::IURI> CMovieEditorApp::getUserPicturesFolderUri() const {
    return folderToUri(getUserPicturesFolder());
}

// Built on first use. A missing hook leaves the member empty, so the next call looks for the hook
// again and logs again. The caller gets a plain pointer to an object this class holds and must not
// delete it.
CKenBurnsEffectListLoader* CMovieEditorApp::getKenBurnsEffectListLoader() {
    if (!m_kenBurnsEffectListLoader) {
        auto create = getAppHooks().createKenBurnsEffectListLoader;
        if (!create) {
            logMissingHook("the Ken Burns effects list");
            return nullptr;
        }
        m_kenBurnsEffectListLoader =
            create(wxFileName(getSkinFolder().GetPath(), "kenburns_effects.xml"));
    }
    return m_kenBurnsEffectListLoader.get();
}

peru::P<graphics::IMenuBarIconModifier> CMovieEditorApp::getMenuBarIconModifier() const {
    return peru::newObject<graphics::CInvertingGreyScaleMenuBarIconModifier>();
}

CSlideshowMovieEditorPreviewPanel* CMovieEditorApp::createPreviewPanel(wxWindow* parent,
                                                                       wxWindowID id, int value) {
    auto create = getAppHooks().createPreviewPanel;
    if (!create) {
        logMissingHook("the preview panel");
        return nullptr;
    }
    // The panel is passed straight on and not stored here, so a second call creates a second
    // panel.
    return create(parent, id, value);
}

double CMovieEditorApp::getAspectRatioValue() const {
    // Only the value 2 selects 4:3; 1, 0 or an unexpected number read as 16:9.
    return m_extras.aspectRatio == 2 ? kNarrowAspect : kWideAspect;
}

wxColour CMovieEditorApp::getCustomColour(int index) const {
    if (!isCustomColourIndex(index))
        return *wxWHITE;
    return m_extras.customColours[static_cast<size_t>(index)];
}

void CMovieEditorApp::setCustomColour(int index, const wxColour& colour) {
    if (isCustomColourIndex(index))
        m_extras.customColours[static_cast<size_t>(index)] = colour;
}

// Builds the data for a colour dialog; `storeCustomColourData` is the way back and overwrites
// every slot, so changes made in between through `setCustomColour` are lost.
wxColourData CMovieEditorApp::getCustomColourData() const {
    wxColourData data;
    for (int i = 0; i < SAppSettingsExtras::kCustomColourCount; ++i)
        data.SetCustomColour(i, getCustomColour(i));
    return data;
}

void CMovieEditorApp::storeCustomColourData(const wxColourData& data) {
    for (int i = 0; i < SAppSettingsExtras::kCustomColourCount; ++i)
        setCustomColour(i, data.GetCustomColour(i));
}

void CMovieEditorApp::setFocusWindow(wxWindow* window) {
    // The window is remembered even when no preview hook exists. Only the pointer is kept, so it
    // must be replaced before the window goes away.
    m_focusWindow = window;
    if (void (*setPreviewFocusWindow)(wxWindow*) = getAppHooks().setPreviewFocusWindow)
        setPreviewFocusWindow(window);
}

// Sets device and name together. `selectRecordingDevice` later compares this name with the device
// labels, so a name that differs from the label will not find the device again.
void CMovieEditorApp::setRecordingDevice(peru::media::IAudioInDevice* device,
                                         const wxString& name) {
    m_recordingDevice = device;
    m_settings.recordingAudioInDevice = name;
}

// The display hook, when present, overrides the aspect setting. The width stays 160 and the height
// follows: 16:9 gives 90, 4:3 gives 120, and 1.85 gives 86.48, cut to 86. The negated comparison
// also catches NaN, which `aspect <= 0` would let through; an infinite aspect would make the
// height 0.
wxRect2DDouble CMovieEditorApp::getPreviewSize() const {
    double aspect = getAspectRatioValue();
    if (auto query = getAppHooks().queryDisplayAspect)
        aspect = query(*this);
    // A display without a usable aspect would divide by zero.
    if (!(aspect > 0) || !std::isfinite(aspect))
        aspect = kWideAspect;
    return wxRect2DDouble(0, 0, kPreviewWidth, std::trunc(kPreviewWidth / aspect));
}

bool CMovieEditorApp::showWxFileDialog(wxWindow* parent, const wxString& message,
                                       const wxString& defaultFile, const wxString& initialFolder,
                                       const wxString& wildcard, wxFileName& output) {
    wxFileDialog dialog(parent, message, wxEmptyString, defaultFile, wildcard,
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    // An empty folder name leaves the choice of the start folder to the dialog.
    if (!initialFolder.empty())
        dialog.SetDirectory(initialFolder);
    // `output` is assigned only after this check, so a cancelled dialog keeps the caller's earlier
    // path.
    if (dialog.ShowModal() != wxID_OK)
        return false;
    output = wxFileName(dialog.GetPath());
    return true;
}

void CMovieEditorApp::writeLog(const wxString& text, bool split) {
    if (!m_logManager)
        return;
    // Unsplit text is passed on whole, line breaks included; with `split`, "a\nb" becomes the two
    // entries "a" and "b".
    if (!split) {
        m_logManager->log("med", text);
        return;
    }
    peru::CStringTokenizerEnum lines(wxutil::fromWxString(text), u'\n');
    while (lines.hasMore())
        m_logManager->log("med", wxutil::toWxString(lines.next()));
}

void CMovieEditorApp::logError(const wxString& text) {
    if (m_logManager)
        m_logManager->logError("med", text);
}

void CMovieEditorApp::logInfo(const wxString& text) {
    if (m_logManager)
        m_logManager->logLine("med", text);
}

// An empty `problem` means success, so both failures share the one message box at the end.
void CMovieEditorApp::showHelp(const wxString& topic) {
    // Help that is missing or that nothing can show is said in one message,
    // not passed over in silence.
    wxString problem;
    if (!m_help) {
        problem = localizeToWx("med.help.notinstalled", "No help is installed.");
    } else {
        m_help->showHelp(wxutil::fromWxString(topic));
        // Asked only after the request to show the topic, so the answer covers this attempt too.
        if (peru::win32::isHelpViewerMissing())
            problem = localizeToWx("med.help.noviewer",
                                   "The help could not be opened: no program shows its pages.");
    }
    // The box has no parent when no wx application object exists, since `wxTheApp` is null then.
    if (!problem.empty())
        showMessageBox(problem, localizeToWx("med.help.title", "Help"), wxOK | wxICON_INFORMATION,
                       wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
}

}  // namespace med
