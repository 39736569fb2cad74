// The application object on a temporary copy of the program's data:
// required folders, temporary paths, initialisation with its layout file,
// help and catalogues, registrations, settings accessors and shared services.
#include "med/shell/movie_editor_app.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/timer.h>

#include "med/app_test_folders.h"
#include "med/core/editor_texts.h"
#include "med/core/error.h"
#include "med/core/global_accessors.h"
#include "med/recording_log_manager.h"
#include "med/required_folders.h"
#include "med/shell/anvil_handler_factory.h"
#include "med/shell/no_drive_anvil_handler.h"
#include "med/shell/startup_registrations.h"
#include "med/widgets/modal_dialogs.h"
#include "peru/gui/format/image_manager.h"
#include "peru/log_manager.h"
#include "peru/text_file_log.h"
#include "peru/type_name.h"
#include "peru/win32/help_manager.h"
#include "peru/wxutil/i_log_manager.h"
#include "peru/wxutil/wx_string.h"
#include "support/gui_app.h"
#include "support/outside_tool.h"
#include "support/pinned_environment.h"
#include "support/program_folder.h"
#include "support/temp_folder.h"
#include "tlm_lang_manager/language_manager.h"
#include "tlm_lang_manager/pack_folder.h"

namespace med {
namespace {

// `typeid` on the dereferenced pointer names the object's real class rather than `IBase`, which is
// what lets the tests compare the order of factories and loaders. The pointer must not be null.
std::string typeNameOf(peru::IBase* object) {
    return wxutil::toWxString(peru::getTypeName(typeid(*object))).ToStdString();
}

// The bytes are copied into a string of their own because the buffer from `utf8_str()` may be gone
// once the statement ends.
std::string utf8(const wxString& text) { return std::string(text.utf8_str().data()); }

// `lstat` does not follow a link, so a symbolic link put in place of a folder shows its own mode.
// The mask drops the file type: a folder's 040700 becomes 0700. If the call fails, the zeroed
// struct gives 0, which matches no expected mode.
mode_t modeOf(const std::string& path) {
    struct stat info {};
    lstat(path.c_str(), &info);
    return info.st_mode & 07777;
}

/// Keeps the log-ins in memory.
class CMemoryCredentialStore : public ICredentialStore {
public:
    bool readAll(PortalCredentials& entries) override {
        entries = stored;
        return true;
    }
    bool store(const wxString& portal, const wxString& user, const wxString& password) override {
        // One entry per portal: a second log-in for the same portal replaces the first.
        stored[portal] = {user, password};
        return true;
    }
    PortalCredentials stored;
};

using med_test::CRecordingLogManager;

/// An application object over folders of its own (`CAppTestFolders`).
class CMovieEditorAppTest : public lumi_test::CGuiTest, public med_test::CAppTestFolders {
protected:
    // The store and the message box are put in after construction, so the constructor runs without
    // them. Each application gets a new, empty store, and log-ins do not pass from one to the
    // next. The message lambda holds `this`, so the application must not outlive the fixture.
    peru::P<CMovieEditorApp> makeApp() {
        peru::P<CMovieEditorApp> app = peru::newObject<CMovieEditorApp>(roots);
        app->setCredentialStoreForTesting(std::make_unique<CMemoryCredentialStore>());
        app->setMessageBoxForTesting([this](const wxString& text) { messages.push_back(utf8(text)); });
        return app;
    }

    // Texts the application would have shown in a message box, in the order they came. No box
    // opens, so nothing waits for a click.
    std::vector<std::string> messages;
};

TEST_F(CMovieEditorAppTest, ShippedDataStartsAndEveryRequiredFolderIsNamedWhenMissing) {
    peru::P<CMovieEditorApp> app = makeApp();
    EXPECT_TRUE(app->onInit());
    EXPECT_TRUE(messages.empty());
    // The callback only builds an application and drops it, without `onInit()`, so a missing
    // folder has to be noticed during construction.
    med_test::expectEachRequiredFolderNamed(program(), [this] { makeApp(); });
}

// xmllint judges the form of the XML and wxrc whether it is a layout it can compile. The generated
// C++ goes to a temporary folder; only the exit code matters.
TEST(MovieEditorLayoutTest, ShippedLayoutFilePassesTheToolkitsCompiler) {
    lumi_test::CTempFolder folder;
    std::string layout = LUMI_PROGRAM_DATA_DIR "/skins/default/med.xrc";
    EXPECT_EQ(lumi_test::run("xmllint --noout '" + layout + "'"), 0);
    EXPECT_EQ(lumi_test::run("wxrc -c -o '" + folder.path("med_xrc.cpp") + "' '" + layout + "'"), 0);
}

TEST_F(CMovieEditorAppTest, TheProcessWideObjectUsesTheDataBesideTheProgram) {
    // Both variables are set before the first call of `getMovieEditorApp()` here, as the paths
    // expected below lie under them.
    environment.set("TMPDIR", folder.path("temp"));
    environment.set("XDG_DATA_HOME", folder.path("data"));
    const peru::P<CMovieEditorApp>& app = getMovieEditorApp();
    ASSERT_TRUE(app);
    // Repeated calls must hand out the same object, not a new one each time.
    EXPECT_EQ(app.get(), getMovieEditorApp().get());
    EXPECT_EQ(utf8(app->getProgramFolder().GetPath()), lumi_test::programFolder());
    EXPECT_TRUE(wxFileName(app->getSkinFolder().GetPath(), "med.xrc").FileExists());
    EXPECT_EQ(utf8(app->getUserFolder().GetPath()), folder.path("data/Tolmerra Lumivista 3"));
    // The effective user id is part of the folder name, so user 1000 gets "lumivista-1000" and two
    // users sharing one temporary folder do not meet.
    EXPECT_EQ(utf8(app->getTempFolder().GetPath()),
              folder.path("temp/lumivista-" + std::to_string(geteuid()) + "/tlm_tmp"));
}

TEST_F(CMovieEditorAppTest, TemporaryFoldersCrashLogAndAutosaveFile) {
    peru::P<CMovieEditorApp> app = makeApp();
    std::string temp = folder.path("temp/tlm_tmp");
    // Each call creates a folder, not just a name: both must already exist, be empty and be open
    // to their owner alone.
    wxFileName first = app->getUniqueTempPath();
    wxFileName second = app->getUniqueTempPath();
    EXPECT_NE(first.GetPath(), second.GetPath());
    for (const wxFileName& unique : {first, second}) {
        std::string path = utf8(unique.GetPath());
        // `rfind` with start 0 can match only at the beginning, so this is a test for the prefix.
        EXPECT_EQ(path.rfind(temp + "/", 0), 0u) << path;
        EXPECT_TRUE(std::filesystem::is_empty(path)) << path;
        EXPECT_EQ(modeOf(path), 0700u) << path;
    }
    // From temp/tlm_tmp the name "../elsewhere/x.log" would lead to temp/elsewhere. Asking for
    // such a path must not create that folder.
    EXPECT_FALSE(app->getTempFilePath("../elsewhere/x.log").FileExists());
    EXPECT_FALSE(std::filesystem::exists(folder.path("temp/elsewhere")));
    EXPECT_EQ(utf8(app->getCrashLogPath().GetFullPath()), temp + "/med_crashlog.log");
    EXPECT_EQ(utf8(app->getAutosavePath().GetFullPath()),
              folder.path("data/Tolmerra Lumivista 3/autosave/autosave.tmp"));
    EXPECT_EQ(utf8(app->getUserVideosFolder().GetPath()),
              folder.path("Videos/Tolmerra Lumivista 3"));
    // Before anything was loaded or added, the "last" paths fall back to the user's own music and
    // picture folders.
    EXPECT_EQ(utf8(app->getLastLoadMusicPath().GetPath()), folder.path("Music"));
    EXPECT_EQ(utf8(app->getLastAddFilePath().GetPath()), folder.path("Pictures"));
}

TEST_F(CMovieEditorAppTest, BrokenLayoutFileStopsTheStartAfterItsMessage) {
    // The damaged layout is written before the application is made, so construction and `onInit()`
    // both meet it. The start must then end with false and exactly one message.
    lumi_test::writeBytes(program("skins/default/med.xrc"), "<resource><panel name=");
    peru::P<CMovieEditorApp> app = makeApp();
    EXPECT_FALSE(app->onInit());
    EXPECT_EQ(messages, std::vector<std::string>{"Error loading XRC file"});
}

TEST_F(CMovieEditorAppTest, HelpFallsBackToEnglish) {
    peru::P<CMovieEditorApp> app = makeApp();
    std::string english = program("lang/MovieEditor-en-us.chm");
    // No German help exists yet, so the English file is answered while the language itself stays
    // de-DE: the fallback concerns the help only.
    app->setLanguage("de-DE");
    EXPECT_EQ(utf8(app->getHelpFile().GetFullPath()), english);
    EXPECT_EQ(utf8(app->getLanguage()), "de-DE");
    // The folder of pages decides whether a language has help; no .chm file is created here,
    // though the answer is named after one. The language is set again, to the same value, so that
    // the help is looked up afresh.
    std::filesystem::create_directories(program("lang/MovieEditor-de-DE"));
    app->setLanguage("de-DE");
    EXPECT_EQ(utf8(app->getHelpFile().GetFullPath()), program("lang/MovieEditor-de-DE.chm"));
}

// These two are at namespace scope so that the launcher below can reach them without capturing
// anything. They outlive the test, so a further test using them has to set them first.
std::vector<std::string> g_openedPages;
bool g_viewerWorks = true;

// Help > Contents opens the shipped page, or says in one message why not.
TEST_F(CMovieEditorAppTest, HelpOpensItsPageOrSaysWhyNot) {
    std::vector<std::string> notices;
    // The function holds a reference to the local `notices`, so it has to be taken out again
    // before the test returns, which the last line does.
    getModalDialogs().messageBox = [&](const wxString& text, const wxString&, long, wxWindow*) {
        notices.push_back(utf8(text));
        return wxOK;
    };
    peru::win32::CChmHelp::setLauncherForTesting([](const std::string& uri) {
        g_openedPages.push_back(uri);
        return g_viewerWorks;
    });
    peru::P<CMovieEditorApp> app = makeApp();
    app->showHelp("introduction");
    // Has to stop the test on failure, because the next line reads element 0.
    ASSERT_EQ(g_openedPages.size(), 1u);
    EXPECT_NE(g_openedPages[0].find("/lang/MovieEditor-en-us/introduction.htm"), std::string::npos);
    EXPECT_TRUE(notices.empty());

    // Same page, but the launcher now answers false: the user must get one message in place of
    // silence.
    g_viewerWorks = false;
    app->showHelp("introduction");
    EXPECT_EQ(notices, std::vector<std::string>{
                           "The help could not be opened: no program shows its pages."});

    peru::win32::CChmHelp::setLauncherForTesting(nullptr);
    std::filesystem::remove_all(program("lang/MovieEditor-en-us"));
    // Setting the language again makes the application look for its help anew, now that the
    // English pages, the last fallback, are gone.
    app->setLanguage("en-us");
    notices.clear();
    g_openedPages.clear();
    app->showHelp("introduction");
    EXPECT_TRUE(g_openedPages.empty());
    EXPECT_EQ(notices, std::vector<std::string>{"No help is installed."});
    getModalDialogs().messageBox = nullptr;
}

TEST_F(CMovieEditorAppTest, SecondLoadOfTheCataloguesAddsNothingAndKeepsTheLanguage) {
    peru::P<CMovieEditorApp> app = makeApp();
    app->setLanguage("de-DE");
    app->loadCatalogues();
    ASSERT_TRUE(getLanguageManager()->findPack("MovieEditor"));
    // The recorder is made after the first load, so it hears the second one alone. That load must
    // not report a pack as "Added", nor switch the current language away from de-DE.
    peru::P<tlm_lang_test::CRecordingLog> log = peru::newObject<tlm_lang_test::CRecordingLog>();
    app->loadCatalogues();
    log->stop();
    for (const std::string& line : log->lines)
        EXPECT_EQ(line.find("Added"), std::string::npos) << line;
    EXPECT_EQ(getLanguageName(getLanguageManager()->getCurrentLanguage()), "de-DE");
}

TEST_F(CMovieEditorAppTest, ProfilesComeFromTheShippedFileAndNotFromOneThatIsNotXml) {
    peru::P<CMovieEditorApp> app = makeApp();
    // Construction alone loads no catalogue; `loadProfiles()` has to be called first.
    EXPECT_FALSE(app->getMediaFormats());
    app->loadProfiles();
    EXPECT_TRUE(app->getMediaFormats());
    lumi_test::writeBytes(program("profile/mediaformats.xml"), "not a catalogue");
    // A failed load clears the catalogue from the earlier successful one, so callers must expect
    // null after any reload.
    app->loadProfiles();
    EXPECT_FALSE(app->getMediaFormats());
}

TEST_F(CMovieEditorAppTest, LoadersAndElementFactoriesInTheirOrder) {
    std::vector<std::string> loaders;
    for (const auto& loader : createImageLoaders())
        loaders.push_back(typeNameOf(loader.get()));
    EXPECT_EQ(loaders, (std::vector<std::string>{"peru::gui::format::mng::CMNGLoader",
                                                 "peru::gui::format::jpg::CJPGLoader",
                                                 "peru::gui::CGIFImageLoader"}));
    std::vector<std::string> factories;
    for (const auto& factory : createElementFactories())
        factories.push_back(typeNameOf(factory.get()));
    EXPECT_EQ(factories,
              (std::vector<std::string>{"graphics::animation::CGraphicElementAnimationFactory",
                                        "authed::data::CGraphicElementFactory",
                                        "graphics::skin::CGraphicElementSkinFactory"}));

    // The constructor adds the three loaders to the global image manager.
    peru::P<CMovieEditorApp> app = makeApp();
    // The image manager is shared by the whole process, so it may also hold loaders added by
    // applications of earlier tests.
    auto* manager = dynamic_cast<peru::gui::CImageManager*>(peru::gui::getImageManager().get());
    ASSERT_NE(manager, nullptr);
    std::vector<std::string> parts;
    for (const peru::P<peru::IBase>& part : manager->getPartsForTesting())
        parts.push_back(typeNameOf(part.get()));
    // Searching from the back finds the GIF loader added last, the one that belongs to this
    // application.
    auto gif = std::find(parts.rbegin(), parts.rend(), "peru::gui::CGIFImageLoader");
    ASSERT_NE(gif, parts.rend());
    // Counts the entries from the GIF loader to the front, itself included. With MNG, JPG, GIF as
    // the whole list the result is 3, just enough for `gif + 1` and `gif + 2` to be valid.
    ASSERT_GE(parts.rend() - gif, 3);
    // In a reverse iteration +1 steps towards the front, so JPG must stand directly before GIF and
    // MNG before that, the same order as in `createImageLoaders()`.
    EXPECT_EQ(*(gif + 1), "peru::gui::format::jpg::CJPGLoader");
    EXPECT_EQ(*(gif + 2), "peru::gui::format::mng::CMNGLoader");
}

TEST_F(CMovieEditorAppTest, ManagersWithoutTheirLibraryStayNullAndNoDriveIsListed) {
    peru::P<peru::CTextFileLog> log =
        peru::newObject<peru::CTextFileLog>(folder.uri("med.log").get(), true);
    // The log is attached only around the construction, so the lines read below all come from that
    // step. It is removed before the file is read.
    peru::getLogManager()->addLog(u"med", log.get());
    peru::P<CMovieEditorApp> app = makeApp();
    peru::getLogManager()->removeLog(u"med", log.get());
    // One line for each manager whose library is not part of this build.
    std::string lines = folder.read("med.log");
    for (const char* missing : {"the text effects", "the movie engine binding", "the disc writer",
                                "the effect plug-in catalogue", "the music effects",
                                "the recordings", "the themes", "the preview player",
                                "the video manager"}) {
        std::string line = std::string("med: ") + missing + " is not part of this build\r\n";
        size_t at = lines.find(line);
        EXPECT_NE(at, std::string::npos) << missing;
        // The second search starts one character further on, so a line written twice is caught.
        // When the first search fails, `at + 1` wraps round to 0 and this search finds nothing
        // either, leaving one failure per missing line.
        EXPECT_EQ(lines.find(line, at + 1), std::string::npos) << missing;
    }
    EXPECT_EQ(app->getDefaultTextEffect(), nullptr);
    EXPECT_EQ(app->getMovieDiscHandler(), nullptr);
    EXPECT_EQ(app->getThemeManager(), nullptr);
    EXPECT_EQ(app->getVideoManager(), nullptr);
    EXPECT_EQ(app->getKenBurnsEffectListLoader(), nullptr);
    EXPECT_EQ(app->createPreviewPanel(nullptr, wxID_ANY, 120), nullptr);
    peru::P<IAnvilHandler> anvil = app->getAnvilHandler();
    ASSERT_TRUE(anvil);
    EXPECT_TRUE(anvil->getDriveNames().empty());
    EXPECT_EQ(anvil->getDvdDiscState(0), 0);
    EXPECT_EQ(anvil->getMaxTitleLength(0), -1);
    EXPECT_TRUE(anvil->getWriteSpeeds(0).empty());
    EXPECT_FALSE(anvil->eraseDisc(0, nullptr, 0));
    // Burning is the one request that throws instead of returning a value for "nothing there".
    // `ADD_FAILURE` catches a call that returns normally.
    try {
        anvil->burnVideoTs(0, wxFileName::DirName(folder.path()), nullptr, 0, "Title");
        ADD_FAILURE() << "burning without a drive was started";
    } catch (const CError& error) {
        EXPECT_EQ(error.getCode(), kAnvilError);
        EXPECT_STREQ(error.getString(), "could not cast IDisc to IDataDisc");
    }
    // Each call must make a new modifier. Both temporaries live until the statement ends, so the
    // second cannot land on the freed address of the first.
    EXPECT_NE(app->getMenuBarIconModifier().get(), app->getMenuBarIconModifier().get());
}

/// A disc-writer binding that only says it was made by the hook.
class CHookedAnvilHandler : public CNoDriveAnvilHandler {
public:
    // One invented drive is enough to tell this handler from its base, which lists none.
    wxArrayString getDriveNames() override { return wxArrayString(1, "Drive /dev/sr0 [hooked]"); }
};

TEST_F(CMovieEditorAppTest, RegisteredDiscWriterAndDisplayAspectAreUsed) {
    // The hooks belong to the whole process, so they are saved here and put back at the end;
    // otherwise later tests would get the hooked drive.
    SAppHooks saved = getAppHooks();
    getAppHooks().createAnvilHandler = [] {
        return peru::P<IAnvilHandler>(peru::newObject<CHookedAnvilHandler>());
    };
    // Static, so that the lambda needs no capture. The loop changes it under a living application,
    // which works only if the aspect is queried again for each preview size.
    static double aspect = 0;
    getAppHooks().queryDisplayAspect = [](const CMovieEditorApp&) { return aspect; };
    peru::P<CMovieEditorApp> app = makeApp();
    EXPECT_EQ(app->getAnvilHandler()->getDriveNames().size(), 1u);
    struct SCase {
        double aspect;
        double height;
    };
    // No usable aspect counts as 16:9.
    const SCase cases[] = {{16.0 / 9.0, 90}, {4.0 / 3.0, 120}, {0, 90}, {-1, 90}};
    for (const SCase& c : cases) {
        aspect = c.aspect;
        // The width stays at 160 and the height follows as width divided by aspect: 160 / (16/9) =
        // 90 and 160 / (4/3) = 120.
        wxRect2DDouble size = app->getPreviewSize();
        EXPECT_EQ(size.m_width, 160) << c.aspect;
        EXPECT_EQ(size.m_height, c.height) << c.aspect;
    }
    getAppHooks() = saved;
}

TEST_F(CMovieEditorAppTest, PreviewSizeFollowsTheAspectSettingWithoutTheEngine) {
    peru::P<CMovieEditorApp> app = makeApp();
    // Pairs of aspect setting and expected height at width 160. Setting 1 is 16:9 (160 * 9 / 16 =
    // 90), setting 2 is 4:3 (160 * 3 / 4 = 120); 0 and 3 lie outside and are treated like 16:9.
    const int heights[][2] = {{1, 90}, {2, 120}, {0, 90}, {3, 90}};
    for (const auto& row : heights) {
        app->setAspectRatio(row[0]);
        wxRect2DDouble size = app->getPreviewSize();
        EXPECT_EQ(size.m_x, 0);
        EXPECT_EQ(size.m_width, 160);
        EXPECT_EQ(size.m_height, row[1]) << row[0];
    }
}

TEST_F(CMovieEditorAppTest, WriteLogSplitsLinesOnlyWhenAsked) {
    peru::P<CMovieEditorApp> app = makeApp();
    // Without a manager the line is dropped, neither crashing nor kept for later: it is absent
    // from the entries below.
    app->writeLog("not logged: no manager yet", true);
    peru::P<CRecordingLogManager> log = peru::newObject<CRecordingLogManager>();
    app->setLogManager(log.get());
    // Setting the same manager twice must neither lose it nor make each line appear twice.
    app->setLogManager(log.get());
    app->writeLog("first\nsecond\nthird", true);
    app->writeLog("first\nsecond", false);
    app->logError("bad");
    app->logInfo("note");
    // The true flag turns the three-line text into three entries; with false the line break stays
    // inside a single entry.
    EXPECT_EQ(log->entries,
              (std::vector<std::string>{"med:first", "med:second", "med:third",
                                        "med:first\nsecond", "error med:bad", "line med:note"}));
}

TEST_F(CMovieEditorAppTest, CustomColoursOutsideTheRangeAnswerWhiteAndChangeNothing) {
    peru::P<CMovieEditorApp> app = makeApp();
    app->setCustomColour(3, *wxRED);
    // There are 16 slots, 0 to 15, so 16 is the first index past the end and -1 the one before the
    // start. Setting either is ignored.
    app->setCustomColour(16, *wxBLUE);
    app->setCustomColour(-1, *wxBLUE);
    EXPECT_EQ(app->getCustomColour(3), *wxRED);
    EXPECT_EQ(app->getCustomColour(16), *wxWHITE);
    EXPECT_EQ(app->getCustomColour(-1), *wxWHITE);
    wxColourData data = app->getCustomColourData();
    EXPECT_EQ(data.GetCustomColour(3), *wxRED);
    // Goes through wxColourData, the form the toolkit's colour dialog works with, and back. Slot
    // 15 proves that the last colour is copied too, and slot 0 that an unset one stays white.
    data.SetCustomColour(15, *wxGREEN);
    app->storeCustomColourData(data);
    EXPECT_EQ(app->getCustomColour(15), *wxGREEN);
    EXPECT_EQ(app->getCustomColour(0), *wxWHITE);
}

TEST_F(CMovieEditorAppTest, SettingsSurviveTheNextStart) {
    {
        // The inner block destroys this application before the next one is built, so the values
        // can only travel through the file.
        peru::P<CMovieEditorApp> app = makeApp();
        app->setLastWindowSize(wxSize(1024, 700));
        app->setAspectRatio(2);
        app->setCustomColour(1, wxColour(1, 2, 3));
        app->writeSettings();
    }
    std::string hive = folder.path("config/lumivista/registry/HKCU.xml");
    EXPECT_EQ(lumi_test::run("xmllint --noout '" + hive + "'"), 0);
    peru::P<CMovieEditorApp> app = makeApp();
    // The second application reads explicitly; the checks after it rely on this call.
    app->readSettings();
    EXPECT_EQ(app->getLastWindowSize(), wxSize(1024, 700));
    EXPECT_EQ(app->getAspectRatio(), 2);
    EXPECT_EQ(app->getCustomColour(1), wxColour(1, 2, 3));
}

/// Answers the next modal dialog once it is shown, after `delayMs`: sets
/// `path` on it (when not empty) and ends it with `answer`. With a long delay
/// it only ends a dialog that nothing else answered, and says so.
class CDialogAnswer : public wxTimer, public wxModalDialogHook {
public:
    CDialogAnswer(int answer, const wxString& path, int delayMs = 300)
        : m_answer(answer), m_path(path), m_delayMs(delayMs) {
        // From here on the hook sees modal dialogs until the destructor takes it out, so the
        // object must live in the scope of the call that shows the dialog.
        Register();
    }
    ~CDialogAnswer() override { Unregister(); }

    bool answered() const { return m_answered; }

protected:
    int Enter(wxDialog* dialog) override {
        // Any other kind of dialog gives null, and `Notify()` then leaves it alone.
        m_dialog = dynamic_cast<wxFileDialog*>(dialog);
        StartOnce(m_delayMs);
        // wxID_NONE lets the dialog open as usual; any other value would be taken as its answer
        // and it would never be shown. The timer then fires within the dialog's own event loop.
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {
        // The dialog may be destroyed soon after it closes. Forgetting it and stopping the timer
        // keeps a late `Notify()` from touching it.
        m_dialog = nullptr;
        Stop();
    }
    void Notify() override {
        if (!m_dialog)
            return;
        // With an empty path the dialog keeps its own selection, as the cancelling use needs.
        if (!m_path.empty())
            m_dialog->SetPath(m_path);
        m_answered = true;
        m_dialog->EndModal(m_answer);
    }

private:
    int m_answer;
    wxString m_path;
    int m_delayMs;
    bool m_answered = false;
    wxFileDialog* m_dialog = nullptr;
};

TEST_F(CMovieEditorAppTest, SaveDialogChangesTheOutputOnlyWhenConfirmed) {
    peru::P<CMovieEditorApp> app = makeApp();
    wxFileName output("/nowhere/kept.mp4");
    {
        // A person presses Escape once the dialog shows.
        const lumi_test::SToolResult escape = lumi_test::runTool(
            "(timeout 20 xdotool search --sync --onlyvisible --name '^Save the movie$' "
            "windowfocus --sync key Escape >/dev/null 2>&1 &)");
        ASSERT_EQ(escape.exitCode, 0);
        // Ends the dialog after 20 seconds if the key never arrives, so the test fails instead of
        // hanging.
        CDialogAnswer fallback(wxID_CANCEL, wxString(), 20000);
        EXPECT_FALSE(app->showWxFileDialog(nullptr, "Save the movie", "movie.mp4",
                                           wxString::FromUTF8(folder.path().c_str()),
                                           "MP4 files (*.mp4)|*.mp4", output));
        // The fallback also cancels, which gives the same false as Escape; this check tells the
        // two apart.
        EXPECT_FALSE(fallback.answered()) << "Escape did not close the dialog";
    }
    // Cancelling must leave the caller's path exactly as it was.
    EXPECT_EQ(output.GetFullPath(), "/nowhere/kept.mp4");
    std::string chosen = folder.path("movie.mp4");
    {
        // Uses the default delay of 300 ms, which gives the dialog time to appear before the path
        // is set and confirmed.
        CDialogAnswer confirm(wxID_OK, wxString::FromUTF8(chosen.c_str()));
        EXPECT_TRUE(app->showWxFileDialog(nullptr, "Save the movie", "movie.mp4",
                                          wxString::FromUTF8(folder.path().c_str()),
                                          "MP4 files (*.mp4)|*.mp4", output));
        EXPECT_TRUE(confirm.answered());
    }
    EXPECT_EQ(utf8(output.GetFullPath()), chosen);
}

}  // namespace
}  // namespace med
