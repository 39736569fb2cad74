// med/shell/movie_editor_app.cpp: construction, initialisation, catalogues, help,
// layout, profiles and the settings of the application object. The shared
// services live in movie_editor_app_services.cpp.
#include "med/shell/movie_editor_app.h"

#include <cstdint>
#include <string>

#include <wx/msgdlg.h>
#include <wx/xrc/xmlres.h>

#include "common/dialog/wx/skin_manager.h"
#include "graphics/skin_manager.h"
#include "med/core/editor_texts.h"
#include "med/core/global_accessors.h"
#include "med/core/uri_functions.h"
#include "med/shell/keyring_credential_store.h"
#include "med/shell/media_formats_loader.h"
#include "med/shell/registry_settings.h"
#include "med/shell/startup_registrations.h"
#include "med/widgets/editor_controls_xml_handler.h"
#include "peru/global_obj_factory.h"
#include "peru/i_help_manager.h"
#include "peru/win32/debug_output.h"
#include "peru/win32/help_manager.h"
#include "peru/win32/os/message_queue.h"
#include "peru/win32/os/user_folders.h"
#include "peru/wxutil/wx_string.h"
#include "tlm_lang_manager/language_manager.h"

namespace med {

namespace {

/// The language catalogues: module name and file prefix, in loading order.
const char* const kCatalogues[][2] = {
    {"MovieEditor", "MovieEditor-"}, {"MovieFilter", "MovieFilter-"},
    {"MovieAnimations", "MovieAnimations-"}, {"graphics", "graphics-"},
    {"peru", "peru-"}, {"wxwidgets", "wxwidgets-"}, {"common", "common-"}};

wxFileName userHomeFolder() {
    return wxFileName::DirName(wxString::FromUTF8(peru::win32::os::homeFolder().c_str()));
}

/// The user's documents folder where there is one, else the home folder.
wxFileName userDocumentsFolder() {
    // An entry the system lists is taken as it stands. Without one, "Documents" below the home
    // folder is used if it exists on disk, and the home folder itself otherwise.
    for (const peru::win32::os::SUserFolder& folder : peru::win32::os::listUserFolders())
        if (folder.key == "DOCUMENTS")
            return wxFileName::DirName(wxString::FromUTF8(folder.path.c_str()));
    wxFileName documents = userHomeFolder();
    documents.AppendDir("Documents");
    return documents.DirExists() ? documents : userHomeFolder();
}

/// Tags are ASCII ("de-DE"), so each character is one UTF-16 unit.
tlm_lang::CLanguageCode languageOfTag(const wxString& code) {
    std::u16string tag;
    for (wxUniChar c : code)
        tag.push_back(static_cast<char16_t>(c.GetValue()));
    return tlm_lang::CLanguageCode(tag.c_str(), tlm_lang::CLanguageCode::byTag);
}

// Works on a copy, so the folder passed in is unchanged. Nothing is looked up or created on disk;
// the result may name a folder that does not exist.
wxFileName childFolder(const wxFileName& folder, const char* name) {
    wxFileName child = folder;
    child.AppendDir(name);
    return child;
}

/// A help file counts as present when its ".chm" file or the page folder
/// beside it (the form in which help is installed here) exists.
bool helpFileExists(const wxFileName& helpFile) {
    // For "MovieEditor-de-DE.chm" this is the folder "MovieEditor-de-DE" in the same place, since
    // GetName leaves out the extension.
    wxFileName pages = wxFileName::DirName(helpFile.GetPathWithSep() + helpFile.GetName());
    return helpFile.FileExists() || pages.DirExists();
}

}  // namespace

/// What reading and writing the settings need of the application object.
class CMovieEditorApp::CSettingsHost : public ISettingsHost {
public:
    explicit CSettingsHost(CMovieEditorApp& app) : m_app(app) {}

    wxFileName getHomeFolder() override { return userHomeFolder(); }
    wxFileName getUserMusicFolder() override { return m_app.m_folders->getMusicRoot(); }
    wxFileName getUserPicturesFolder() override { return m_app.m_folders->getPicturesRoot(); }
    // Goes through the application object rather than writing the record directly, so that a
    // language found in the settings also switches the language manager and the help file.
    void setLanguage(const wxString& code) override { m_app.setLanguage(code); }
    ICredentialStore& getCredentialStore() override { return m_app.getCredentialStore(); }

private:
    // A plain reference, so a host must not outlive the application object; the settings methods
    // make it as a local for one call.
    CMovieEditorApp& m_app;
};

CMovieEditorApp::CMovieEditorApp() : CMovieEditorApp(CAppFolders::systemRoots()) {}

// The order of the steps matters: the folder layout comes before the settings defaults, the help
// lookup, the managers and the skins, which all take paths from it. Hooks are read as they stand
// now, so a creator registered later is not picked up by this constructor.
CMovieEditorApp::CMovieEditorApp(const SAppFolderRoots& roots)
    : m_credentialStore(std::make_unique<CKeyringCredentialStore>()) {
    const SAppHooks& hooks = getAppHooks();
    if (hooks.createTextEffect)
        m_defaultTextEffect = hooks.createTextEffect();
    else
        logMissingHook("the text effects");
    graphics::getSkinManager()->getDefaultAttributes(m_defaultTextAttributes);

    // Raises CError when a program folder is missing or a private one cannot be made, which ends
    // the construction here.
    m_folders = std::make_unique<CAppFolders>(roots);
    m_settings.lastLoadProjectPath = userHomeFolder();
    m_settings.lastSaveProjectPath = userDocumentsFolder();
    m_settings.lastLoadMusicPath = m_folders->getMusicRoot();
    m_settings.lastAddFilePath = m_folders->getPicturesRoot();

    tlm_lang::CLanguageManager& languages = *getLanguageManager();
    tlm_lang::CLanguageCode systemLanguage = languages.detectSystemLanguage();
    // The setting keeps the language as text and the manager's current language is derived from
    // that text, so the two start out in agreement.
    m_settings.language = getLanguageName(systemLanguage);
    languages.setCurrentLanguageID(languageOfTag(m_settings.language));
    // Needs both the folder layout and the language setting made above.
    loadHelpFile();

    // Makes the random generator as well, so it has to run before the seeding that follows.
    createHeldManagers();
    // The engine's millisecond clock, as the generator's seed.
    m_randomGenerator->seed(static_cast<uint32_t>(peru::win32::os::monotonicMilliseconds()));
    setSkinFolders();
    registerImageLoaders();
    if (hooks.createVideoManager)
        m_videoManager = hooks.createVideoManager();
    else
        logMissingHook("the video manager");
}

CMovieEditorApp::~CMovieEditorApp() {
    // Released in the destructor's body, ahead of the other members, which are destroyed
    // afterwards in reverse order of declaration.
    m_logManager = nullptr;
    peru::win32::outputDebugText("~CMovieEditorApp done\n");
}

void CMovieEditorApp::createHeldManagers() {
    const SAppHooks& hooks = getAppHooks();
    if (hooks.createMovieDiscHandler)
        m_movieDiscHandler = hooks.createMovieDiscHandler();
    else
        logMissingHook("the movie engine binding");
    m_anvilHandler = createAnvilHandler();
    // Depends on no hook, so the constructor can seed it without a null check.
    m_randomGenerator = peru::newObject<peru::CMersenneTwisterRandomNumberGenerator>();
    if (hooks.createPluginManager)
        m_pluginManager = hooks.createPluginManager();
    else
        logMissingHook("the effect plug-in catalogue");
    // The hook takes a string, not a wxFileName: the full path of "musiceffects" below the program
    // folder, with a closing separator.
    if (hooks.createMusicEffectManager)
        m_musicEffectManager = hooks.createMusicEffectManager(
            childFolder(getProgramFolder(), "musiceffects").GetFullPath());
    else
        logMissingHook("the music effects");
    if (hooks.createRecordingManager)
        m_recordingManager =
            hooks.createRecordingManager(childFolder(getTempFolder(), "Recording"));
    else
        logMissingHook("the recordings");
    // One creator serves both managers, the program's themes and the user's, so a missing hook
    // leaves both null at the cost of one log line.
    if (hooks.createThemeManager) {
        m_themeManager = hooks.createThemeManager(getThemesFolder());
        m_userThemeManager = hooks.createThemeManager(getUserThemesFolder());
    } else {
        logMissingHook("the themes");
    }
}

// Runs during construction, so the preview player has its skin folder before onInit starts it.
void CMovieEditorApp::setSkinFolders() {
    wxFileName skins = childFolder(getProgramFolder(), "skins");
    // CAppFolders has checked "graphics" and "wxpreview"; "common" may be absent.
    graphics::getSkinManager()->setArtFolder(childFolder(skins, "graphics").GetFullPath());
    if (void (*setPreviewSkinFolder)(const wxFileName&) = getAppHooks().setPreviewSkinFolder)
        setPreviewSkinFolder(childFolder(skins, "wxpreview"));
    else
        logMissingHook("the preview player");
    getCommonDialogSkinManager()->setFolder(childFolder(skins, "common"));
}

// Fills the managers the constructor made, so it must come after construction. A hook absent here
// is passed over without a log line, and the return value depends on the layout file alone.
bool CMovieEditorApp::onInit() {
    loadCatalogues();
    const SAppHooks& hooks = getAppHooks();
    // Both managers are dereferenced inside, so both have to be held before either is scanned.
    if (hooks.scanThemes && m_themeManager && m_userThemeManager) {
        hooks.scanThemes(*m_themeManager.get());
        hooks.scanThemes(*m_userThemeManager.get());
    }
    if (hooks.loadMusicEffects && m_musicEffectManager)
        hooks.loadMusicEffects(*m_musicEffectManager.get());
    if (hooks.startPreviewApp)
        hooks.startPreviewApp();
    registerElementFactories();
    return loadXrc();
}

void CMovieEditorApp::loadCatalogues() {
    tlm_lang::CLanguageManager& languages = *getLanguageManager();
    peru::String folder = wxutil::fromWxString(getLanguageFolder().GetFullPath());
    // The manager skips a module it holds already.
    for (const auto& catalogue : kCatalogues)
        languages.addLanguagePack(folder, catalogue[1], catalogue[0]);
    // The constructor chose this language before these packs were added; it is set again now that
    // they are there.
    languages.setCurrentLanguageID(languageOfTag(m_settings.language));
}

// With the language "de-DE" it looks for "MovieEditor-de-DE.chm" and falls back to
// "MovieEditor-en-us.chm". It runs again at each language change.
void CMovieEditorApp::loadHelpFile() {
    // Dropped first, so that a language without help does not keep the help of the one before.
    m_help = nullptr;
    wxFileName candidate(getLanguageFolder().GetPath(),
                         "MovieEditor-" + m_settings.language + ".chm");
    if (!helpFileExists(candidate))
        candidate = wxFileName(getLanguageFolder().GetPath(), "MovieEditor-en-us.chm");
    // Set even when neither form of the help exists, so the path still names the place that was
    // tried last.
    m_helpFile = candidate;
    // Without pages there is no help: asking for it says so.
    if (!helpFileExists(candidate))
        return;
    peru::P<peru::IURI> uri = folderToUri(candidate);
    m_help = peru::win32::getHelpManager()->createHelp(uri.get());
}

bool CMovieEditorApp::loadXrc() {
    wxXmlResource* resources = wxXmlResource::Get();
    // The resource system asks its handlers in the order they were added, so these and the
    // editor's own get a node before the standard ones from InitAllHandlers.
    if (void (*addXrcHandlers)() = getAppHooks().addXrcHandlers)
        addXrcHandlers();
    // The resource object takes ownership of the handler and deletes it.
    resources->AddHandler(new CEditorControlsXmlHandler);
    resources->InitAllHandlers();
    wxFileName layout(getSkinFolder().GetPath(), "med.xrc");
    if (layout.FileExists() && resources->Load(layout.GetFullPath()))
        return true;
    // Both a missing file and a failed load arrive here. A set m_messageBox receives the text in
    // place of the modal box, which would wait for an answer.
    const wxString text = "Error loading XRC file";
    if (m_messageBox)
        m_messageBox(text);
    else
        wxMessageBox(text, wxMessageBoxCaptionStr, wxOK | wxCENTRE, nullptr);
    return false;
}

void CMovieEditorApp::loadProfiles() {
    wxString file = m_folders->findProfileFile();
    // Without a profiles file the catalogue held so far stays; a file that fails to load, by
    // contrast, sets it to null below.
    if (file.empty())
        return;
    m_mediaFormats = loadMediaFormats(file);
}

// The key path comes without its root, since the same path is opened below both the user's and the
// machine's root.
void CMovieEditorApp::readSettings(const wxString& keyPath) {
    CRegistryKey userKey = CRegistryKey::open("HKEY_CURRENT_USER\\" + keyPath);
    CRegistryKey machineKey = CRegistryKey::open("HKEY_LOCAL_MACHINE\\" + keyPath);
    CSettingsHost host(*this);
    // The record is passed by reference while the host can write its language through setLanguage,
    // so both work on the same m_settings during this call.
    readRegistrySettings(userKey, machineKey, m_settings, m_extras, host);
}

// Opens the user's key only; the machine's settings are read elsewhere but not written here.
void CMovieEditorApp::writeSettings(const wxString& keyPath) {
    CRegistryKey userKey = CRegistryKey::open("HKEY_CURRENT_USER\\" + keyPath);
    CSettingsHost host(*this);
    writeRegistrySettings(userKey, m_settings, m_extras, host);
}

void CMovieEditorApp::readLanguageFromMachine(const wxString& keyPath) {
    CRegistryKey machineKey = CRegistryKey::open("HKEY_LOCAL_MACHINE\\" + keyPath);
    CSettingsHost host(*this);
    // The qualifier is needed: inside this method the plain name finds the member, which takes a
    // path. Nothing is returned; a language comes back through the host's setLanguage.
    med::readLanguageFromMachine(machineKey, host);
}

void CMovieEditorApp::setLanguage(const wxString& code) {
    // Has to come before loadHelpFile, which builds the file name from this setting. The language
    // packs are not loaded again, only the current language changes.
    m_settings.language = code;
    getLanguageManager()->setCurrentLanguageID(languageOfTag(code));
    loadHelpFile();
}

void CMovieEditorApp::setCredentialStoreForTesting(std::unique_ptr<ICredentialStore> store) {
    // Destroys the store held before, so a reference taken from getCredentialStore earlier is no
    // longer valid.
    m_credentialStore = std::move(store);
}

// The registry makes the object through createMovieEditorApp, which uses the system's roots. The
// hooks must be filled before the call that triggers this, as the constructor reads them.
const peru::P<CMovieEditorApp>& getMovieEditorApp() {
    static char key;
    return peru::getGlobalObject<CMovieEditorApp>(&key, &createMovieEditorApp);
}

peru::P<CMovieEditorApp> createMovieEditorApp() { return peru::newObject<CMovieEditorApp>(); }

}  // namespace med
