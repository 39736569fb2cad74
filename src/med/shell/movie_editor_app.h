// med/shell/movie_editor_app.h: the editor's application object: folders, held
// managers, the settings between runs and the services many windows share.
// The folder layout itself is `CAppFolders`, the settings' registry mapping
// `readRegistrySettings`; managers of libraries above this one arrive
// through `SAppHooks`.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/colourdata.h>
#include <wx/filename.h>
#include <wx/gdicmn.h>
#include <wx/geometry.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/string.h>

#include "graphics/i_menu_bar_icon_modifier.h"
#include "med/profile/i_media_formats.h"
#include "med/shell/app_folders.h"
#include "med/shell/app_hooks.h"
#include "med/shell/app_settings.h"
#include "med/shell/i_anvil_handler.h"
#include "med/shell/i_credential_store.h"
#include "peru/i_array.h"
#include "peru/i_help.h"
#include "peru/i_uri.h"
#include "peru/media/i_audio_in_device.h"
#include "peru/mersenne_twister_random_number_generator.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/wxutil/i_log_manager.h"
#include "med_export.h"

class wxFileDialog;
class wxWindow;

namespace peru::media {
class ISystem;
}
namespace tlm_manager2 {
class CTlmInetManager;
}

namespace med {

/// One per process, a global object of the registry (`getMovieEditorApp`);
/// tests make their own over a program folder of theirs. The constructor
/// checks and makes the folders, makes the held managers (those without a
/// hook stay null) and registers the picture loaders; `onInit` adds the
/// language catalogues, the element factories and the layout file. Getters
/// return copies; managers are handed out as strong references (or, for
/// classes of later libraries, as pointers the object keeps alive). Main
/// thread only, no locks. The constructor raises `CError` 8 naming a missing
/// program folder and `CError` 19 for a temporary folder that is not private.
class MED_EXPORT CMovieEditorApp : public peru::CObject {
public:
    /// The registry key of the settings below the user's and the machine's
    /// roots.
    static constexpr const char* kSettingsKey = "Software\\Tolmerra\\Tolmerra Lumivista 3";

    /// Over this process's folders.
    CMovieEditorApp();
    explicit CMovieEditorApp(const SAppFolderRoots& roots);
    ~CMovieEditorApp() override;

    /// Catalogues, themes, music effects, preview, element factories and
    /// the layout file; false when "med.xrc" does not load (after its message).
    bool onInit();
    /// Adds the language catalogues the manager does not hold yet and makes
    /// the settings' language current again.
    void loadCatalogues();
    /// Opens the help of the settings' language, else the English one.
    void loadHelpFile();
    /// Loads "med.xrc" of the skin folder; false (after a message box) when
    /// it is missing or broken.
    bool loadXrc();
    /// The first profile file (`CAppFolders::findProfileFile`); null formats
    /// when there is none or it does not load.
    void loadProfiles();

    // Settings between runs.

    /// Fills the settings from the user's key `keyPath` (see
    /// `readRegistrySettings`).
    void readSettings(const wxString& keyPath = kSettingsKey);
    void writeSettings(const wxString& keyPath = kSettingsKey);
    /// Applies the machine's "defaultLangID" of `keyPath` when it has one.
    void readLanguageFromMachine(const wxString& keyPath = kSettingsKey);
    /// Stores the code, makes its language current (a code the manager does
    /// not know leaves the previous one) and reloads the help.
    void setLanguage(const wxString& code);
    /// The portal log-ins' store (the desktop keyring unless replaced).
    ICredentialStore& getCredentialStore() { return *m_credentialStore; }
    void setCredentialStoreForTesting(std::unique_ptr<ICredentialStore> store);

    // Folders and files (see `CAppFolders`).

    wxFileName getProgramFolder() const { return m_folders->getProgramFolder(); }
    wxFileName getSkinFolder() const { return m_folders->getSkinFolder(); }
    wxFileName getAnimationsFolder() const { return m_folders->getAnimationsFolder(); }
    wxFileName getFilterFolder() const { return m_folders->getFilterFolder(); }
    wxFileName getLanguageFolder() const { return m_folders->getLanguageFolder(); }
    wxFileName getThemesFolder() const { return m_folders->getThemesFolder(); }
    wxFileName getMenuThemesFolder() const { return m_folders->getMenuThemesFolder(); }
    wxFileName getDvdThemesFolder() const;
    wxFileName getMiscFolder() const;
    wxFileName getSimpleMenuThemePath() const { return m_folders->getSimpleMenuThemePath(); }
    wxFileName getBdjJarPath() const { return m_folders->getBdjJarPath(); }
    wxFileName getBdjCertificatePath() const { return m_folders->getBdjCertificatePath(); }
    wxFileName getTempFolder() const { return m_folders->getTempFolder(); }
    wxFileName getTempFilePath(const wxString& name) const {
        return m_folders->getTempFilePath(name);
    }
    /// A new, empty, private folder in the temporary folder.
    wxFileName getUniqueTempPath() { return m_folders->getUniqueTempPath(*m_randomGenerator); }
    wxFileName getUserFolder() const { return m_folders->getUserFolder(); }
    wxFileName getUserThemesFolder() const { return m_folders->getUserThemesFolder(); }
    wxFileName getUserVideosFolder() const { return m_folders->getUserVideosFolder(); }
    wxFileName getUserMusicFolder() const { return m_folders->getUserMusicFolder(); }
    wxFileName getUserPicturesFolder() const { return m_folders->getUserPicturesFolder(); }
    peru::P<peru::IURI> getUserMusicFolderUri() const;
    peru::P<peru::IURI> getUserPicturesFolderUri() const;
    wxFileName getAutosavePath() const { return m_folders->getAutosavePath(); }
    wxFileName getCrashLogPath() const { return m_folders->getCrashLogPath(); }
    /// The help file the help document was opened for.
    wxFileName getHelpFile() const { return m_helpFile; }

    // Held managers and services.

    CTextEffect* getDefaultTextEffect() const { return m_defaultTextEffect.get(); }
    CMovieDiscHandler* getMovieDiscHandler() const { return m_movieDiscHandler.get(); }
    CPluginManager* getPluginManager() const { return m_pluginManager.get(); }
    CMusicEffectManager* getMusicEffectManager() const { return m_musicEffectManager.get(); }
    CRecordingManager* getRecordingManager() const { return m_recordingManager.get(); }
    CThemeManager* getThemeManager() const { return m_themeManager.get(); }
    CThemeManager* getUserThemeManager() const { return m_userThemeManager.get(); }
    CKVRVideoManager* getVideoManager() const { return m_videoManager.get(); }
    /// Made on the first call, having read "kenburns_effects.xml" of the
    /// skin folder; null without its library.
    CKenBurnsEffectListLoader* getKenBurnsEffectListLoader();
    peru::P<IAnvilHandler> getAnvilHandler() const { return m_anvilHandler; }
    peru::P<peru::CMersenneTwisterRandomNumberGenerator> getRandomGenerator() const {
        return m_randomGenerator;
    }
    peru::P<profile::IMediaFormats> getMediaFormats() const { return m_mediaFormats; }
    peru::P<wxutil::ILogManager> getLogManager() const { return m_logManager; }
    /// The internet-services manager the start-up sequence made; null before
    /// (and in a build without that library).
    tlm_manager2::CTlmInetManager* getInetManager() const { return m_inetManager.get(); }
    void setInetManager(const THeld<tlm_manager2::CTlmInetManager>& manager) {
        m_inetManager = manager;
    }
    /// Takes the new manager before releasing the old one.
    void setLogManager(wxutil::ILogManager* manager) { m_logManager = manager; }
    /// A new modifier on every call.
    peru::P<graphics::IMenuBarIconModifier> getMenuBarIconModifier() const;
    /// The main window's preview panel (owned by `parent`); null without its
    /// library.
    CSlideshowMovieEditorPreviewPanel* createPreviewPanel(wxWindow* parent, wxWindowID id,
                                                          int value);

    // Settings kept for the registry.

    const SAppSettings& getSettings() const { return m_settings; }
    wxSize getLastWindowSize() const { return m_settings.lastWindowSize; }
    void setLastWindowSize(const wxSize& size) { m_settings.lastWindowSize = size; }
    wxPoint getLastWindowPosition() const { return m_settings.lastWindowPosition; }
    void setLastWindowPosition(const wxPoint& position) {
        m_settings.lastWindowPosition = position;
    }
    int getLastSashPosition() const { return m_settings.lastSashPosition; }
    void setLastSashPosition(int position) { m_settings.lastSashPosition = position; }
    bool isWindowMaximized() const { return m_settings.windowMaximized; }
    void setWindowMaximized(bool maximized) { m_settings.windowMaximized = maximized; }
    int getLastDriveIndex() const { return m_settings.lastDriveIndex; }
    void setLastDriveIndex(int index) { m_settings.lastDriveIndex = index; }
    wxString getLastSelectedFormat() const { return m_settings.lastSelectedFormat; }
    void setLastSelectedFormat(const wxString& format) { m_settings.lastSelectedFormat = format; }
    wxString getLastSelectedProfile() const { return m_settings.lastSelectedProfile; }
    void setLastSelectedProfile(const wxString& name) { m_settings.lastSelectedProfile = name; }
    wxString getLastDiscTitle() const { return m_settings.lastDiscTitle; }
    void setLastDiscTitle(const wxString& title) { m_settings.lastDiscTitle = title; }
    int getLastQualitySliderPosition() const { return m_settings.lastQualitySliderPosition; }
    void setLastQualitySliderPosition(int position) {
        m_settings.lastQualitySliderPosition = position;
    }
    wxFileName getLastEncodedFileSaveDir() const { return m_settings.lastEncodedFileSaveDir; }
    void setLastEncodedFileSaveDir(const wxFileName& folder) {
        m_settings.lastEncodedFileSaveDir = folder;
    }
    wxFileName getLastLoadProjectPath() const { return m_settings.lastLoadProjectPath; }
    void setLastLoadProjectPath(const wxFileName& folder) {
        m_settings.lastLoadProjectPath = folder;
    }
    wxFileName getLastSaveProjectPath() const { return m_settings.lastSaveProjectPath; }
    void setLastSaveProjectPath(const wxFileName& folder) {
        m_settings.lastSaveProjectPath = folder;
    }
    wxFileName getLastLoadMusicPath() const { return m_settings.lastLoadMusicPath; }
    void setLastLoadMusicPath(const wxFileName& folder) { m_settings.lastLoadMusicPath = folder; }
    wxFileName getLastAddFilePath() const { return m_settings.lastAddFilePath; }
    void setLastAddFilePath(const wxFileName& folder) { m_settings.lastAddFilePath = folder; }
    double getLastAverageUploadSpeed() const { return m_settings.lastAverageUploadSpeed; }
    void setLastAverageUploadSpeed(double speed) { m_settings.lastAverageUploadSpeed = speed; }
    bool isLastKenBurns() const { return m_settings.lastKenBurns; }
    void setLastKenBurns(bool on) { m_settings.lastKenBurns = on; }
    bool isLastFadeInOut() const { return m_settings.lastFadeInOut; }
    void setLastFadeInOut(bool on) { m_settings.lastFadeInOut = on; }
    wxArrayString getLastRandomPlugins() const { return m_settings.lastRandomPlugins; }
    void setLastRandomPlugins(const wxArrayString& names) { m_settings.lastRandomPlugins = names; }
    bool getLastAddMenuState() const { return m_settings.lastAddMenuState; }
    void setLastAddMenuState(bool state) { m_settings.lastAddMenuState = state; }
    double getGlobalPictureDuration() const { return m_settings.globalPictureDuration; }
    void setGlobalPictureDuration(double seconds) { m_settings.globalPictureDuration = seconds; }
    double getGlobalElementDuration() const { return m_settings.globalElementDuration; }
    void setGlobalElementDuration(double seconds) { m_settings.globalElementDuration = seconds; }
    double getGlobalFadeInOutDuration() const { return m_settings.globalFadeInOutDuration; }
    void setGlobalFadeInOutDuration(double seconds) {
        m_settings.globalFadeInOutDuration = seconds;
    }
    double getSinglePictureDuration() const { return m_settings.singlePictureDuration; }
    void setSinglePictureDuration(double seconds) { m_settings.singlePictureDuration = seconds; }
    double getSingleTransitionDuration() const { return m_settings.singleTransitionDuration; }
    void setSingleTransitionDuration(double seconds) {
        m_settings.singleTransitionDuration = seconds;
    }
    bool isDisplaySafeZone() const { return m_settings.displaySafeZone; }
    void setDisplaySafeZone(bool shown) { m_settings.displaySafeZone = shown; }
    bool isTrackListBoxLineWrap() const { return m_settings.trackListBoxLineWrap; }
    void setTrackListBoxLineWrap(bool wrap) { m_settings.trackListBoxLineWrap = wrap; }
    bool isApplicationFileDialog() const { return m_settings.applicationFileDialog; }
    void setApplicationFileDialog(bool own) { m_settings.applicationFileDialog = own; }
    bool isAutoReplaceMissingPictures() const { return m_extras.autoReplaceMissingPictures; }
    /// Minutes; 0 or less is off.
    int getAutosaveInterval() const { return m_settings.autosaveInterval; }
    void setAutosaveInterval(int minutes) { m_settings.autosaveInterval = minutes; }
    bool isHardwareSupport() const { return m_settings.hardwareSupport; }
    void setHardwareSupport(bool on) { m_settings.hardwareSupport = on; }
    /// 1 = 16:9, 2 = 4:3.
    int getAspectRatio() const { return m_extras.aspectRatio; }
    void setAspectRatio(int aspect) { m_extras.aspectRatio = aspect; }
    /// 4/3 for the aspect setting 2, else 16/9.
    double getAspectRatioValue() const;
    wxFileName getLastDefaultEditorImagePath() const {
        return m_extras.lastDefaultEditorImagePath;
    }
    wxString getLanguage() const { return m_settings.language; }
    wxString getRecordingAudioInDevice() const { return m_settings.recordingAudioInDevice; }
    PortalCredentials getPortalData() const { return m_settings.portalData; }
    void setPortalData(const PortalCredentials& data) { m_settings.portalData = data; }
    /// Index 0 to 15; others answer white (and set nothing).
    wxColour getCustomColour(int index) const;
    void setCustomColour(int index, const wxColour& colour);
    wxColourData getCustomColourData() const;
    void storeCustomColourData(const wxColourData& data);

    // Values of one run.

    /// 1 PAL, any other value NTSC.
    int getVideoNorm() const { return m_videoNorm; }
    void setVideoNorm(int norm) { m_videoNorm = norm; }
    int getDisplayType() const { return m_displayType; }
    wxWindow* getFocusWindow() const { return m_focusWindow; }
    /// Also tells the preview player which window it draws for.
    void setFocusWindow(wxWindow* window);
    bool isPoorAudioDecoderFound() const { return m_poorAudioDecoderFound; }
    void setPoorAudioDecoderFound(bool found) { m_poorAudioDecoderFound = found; }
    bool isMusicEnabled() const { return m_musicEnabled; }
    void setMusicEnabled(bool enabled) { m_musicEnabled = enabled; }
    bool isServiceMenuOpened() const { return m_serviceMenuOpened; }
    void setServiceMenuOpened(bool opened) { m_serviceMenuOpened = opened; }
    bool isProblemReportPending() const { return m_problemReportPending; }
    void setProblemReportPending(bool pending) { m_problemReportPending = pending; }
    peru::P<peru::media::IAudioInDevice> getRecordingDevice() const { return m_recordingDevice; }
    /// Keeps `device` and stores `name` as the setting.
    void setRecordingDevice(peru::media::IAudioInDevice* device, const wxString& name);
    wxRichTextAttr getDefaultTextAttributes() const { return m_defaultTextAttributes; }
    void setDefaultTextAttributes(const wxRichTextAttr& attributes) {
        m_defaultTextAttributes = attributes;
    }

    // Shared services.

    /// (0, 0, 160, 160 / display aspect truncated); an aspect of 0 or less
    /// counts as 16:9.
    wxRect2DDouble getPreviewSize() const;
    /// A save dialog that asks before overwriting; true and `output` set
    /// when the user confirms, false and `output` unchanged otherwise.
    bool showWxFileDialog(wxWindow* parent, const wxString& message, const wxString& defaultFile,
                          const wxString& initialFolder, const wxString& wildcard,
                          wxFileName& output);
    /// An informational entry under "med"; with `split` one entry per line.
    /// Silent while no log manager is set.
    void writeLog(const wxString& text, bool split = false);
    void logError(const wxString& text);
    void logInfo(const wxString& text);
    /// Opens the help at `topic` ("introduction" for the contents).
    void showHelp(const wxString& topic);

    // Open-file dialog, recording device and problem report.

    /// The editor's one open-file dialog: the chosen files as "file" URIs
    /// (empty when cancelled). It starts in, and afterwards remembers, the
    /// folder of `purpose` ("addFile", "openMusic", "loadProject"; any other
    /// purpose remembers nothing). `extensions` and `secondFlag` are unused.
    peru::P<peru::IArray> showOpenFileDialog(wxWindow* parent, const wxString& title,
                                             const wxString& wildcard,
                                             const wxArrayString& extensions, bool multiple,
                                             bool secondFlag, const wxString& purpose);
    /// Chooses the input device of the media system whose label
    /// ("<name> [<API>]") equals the stored one exactly; none leaves the
    /// recording device as it is.
    void selectRecordingDevice();
    void selectRecordingDevice(peru::media::ISystem& system);
    /// Writes the diagnostic block into the editor log, attaches the crash
    /// report and the log files that exist and sends the report through the
    /// internet-services manager (one log line without one). Answers the
    /// archive the report was kept in; empty when none was written.
    wxString sendProblemReport();

    /// Shows a file dialog: its result, with the chosen paths and the folder
    /// it ended in. Tests answer it themselves.
    using TFileDialogRunner =
        std::function<int(wxFileDialog& dialog, wxArrayString& paths, wxString& folder)>;
    void setFileDialogRunnerForTesting(TFileDialogRunner runner) {
        m_fileDialogRunner = std::move(runner);
    }

    /// Shows the failure of the layout file (tests answer it themselves).
    using TMessageBox = std::function<void(const wxString& text)>;
    void setMessageBoxForTesting(TMessageBox messageBox) { m_messageBox = std::move(messageBox); }

private:
    class CSettingsHost;

    void createHeldManagers();
    void setSkinFolders();

    std::unique_ptr<CAppFolders> m_folders;
    wxFileName m_helpFile;
    THeld<CTextEffect> m_defaultTextEffect;
    peru::P<peru::media::IAudioInDevice> m_recordingDevice;
    wxRichTextAttr m_defaultTextAttributes;
    THeld<CKenBurnsEffectListLoader> m_kenBurnsEffectListLoader;
    peru::P<peru::IHelp> m_help;
    wxWindow* m_focusWindow = nullptr;
    bool m_poorAudioDecoderFound = false;
    bool m_musicEnabled = false;
    bool m_serviceMenuOpened = false;
    bool m_problemReportPending = false;
    peru::P<profile::IMediaFormats> m_mediaFormats;
    THeld<tlm_manager2::CTlmInetManager> m_inetManager;
    peru::P<peru::CMersenneTwisterRandomNumberGenerator> m_randomGenerator;
    THeld<CMovieDiscHandler> m_movieDiscHandler;
    THeld<CPluginManager> m_pluginManager;
    THeld<CMusicEffectManager> m_musicEffectManager;
    THeld<CRecordingManager> m_recordingManager;
    THeld<CThemeManager> m_themeManager;
    THeld<CThemeManager> m_userThemeManager;
    THeld<CKVRVideoManager> m_videoManager;
    peru::P<IAnvilHandler> m_anvilHandler;
    int m_displayType = 0;
    int m_videoNorm = 1;
    peru::P<wxutil::ILogManager> m_logManager;
    SAppSettings m_settings;
    SAppSettingsExtras m_extras;
    std::unique_ptr<ICredentialStore> m_credentialStore;
    TMessageBox m_messageBox;
    TFileDialogRunner m_fileDialogRunner;
};

/// The process's application object, made on the first request by
/// `createMovieEditorApp` (which raises what the constructor raises; no
/// object is kept then).
MED_EXPORT const peru::P<CMovieEditorApp>& getMovieEditorApp();
MED_EXPORT peru::P<CMovieEditorApp> createMovieEditorApp();

}  // namespace med
