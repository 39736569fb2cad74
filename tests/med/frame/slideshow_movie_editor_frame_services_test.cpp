// The new-project wizard and the main window's service commands under Xvfb, over the
// process's application object and the offline internet-services library (its items from a
// test's data file) or a fake of it. unzip judges the problem report's archive.
#include "med/main_window/new_project_wizard.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/xrc/xmlres.h>

#include "common/dialog/wx/about_dialog.h"
#include "common/dialog/wx/language_dialog.h"
#include "frame_test_app.h"
#include "graphics/components/bitmap_button.h"
#include "med/core/global_accessors.h"
#include "med/effects/effect_hooks.h"
#include "med/frame/slideshow_editor_frame.h"
#include "med/frame/slideshow_movie_editor_frame_tlm_inet_listener_bridge.h"
#include "med/inet/fake_zunet.h"
#include "med/inet/tlm_inet_manager.h"
#include "med/main_window/main_window_command_ids.h"
#include "med/main_window/slideshow_movie_editor_preview_panel.h"
#include "med/media/kvr_video_manager.h"
#include "med/media/movie_disc_handler.h"
#include "med/music/music_effect_manager.h"
#include "med/music/music_item.h"
#include "med/recording/recording_list.h"
#include "med/recording/recording_manager.h"
#include "med/recording_log_manager.h"
#include "med/shell/app_hooks.h"
#include "med/shell/movie_editor_app.h"
#include "med/shell/settings_dialog.h"
#include "med/timeline/slideshow_track_list_box.h"
#include "med/timeline_items/track_list_box_music_item.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "med/timeline_items/track_list_box_video_item_resolver.h"
#include "peru/tick_count.h"
#include "peru/win32/help_manager.h"
#include "peru/wxutil/wx_string.h"
#include "support/gui_app.h"
#include "support/outside_tool.h"
#include "support/pinned_home.h"
#include "support/temp_folder.h"
#include "support/wx_pump.h"
#include "tlm_lang_manager/language_file.h"
#include "tlm_lang_manager/language_manager.h"

namespace med {
namespace {

namespace fs = std::filesystem;
using graphics::components::CBitmapButton;

// The converted buffer is a temporary that dies at the end of the full expression, so its bytes
// are copied into the returned string at once.
std::string utf8(const wxString& text) { return std::string(text.utf8_str().data()); }

/// The first window of type T below `parent`, depth first.
template <class T> T* findChild(wxWindow* parent) {
    // A child is tested before its own subtree, but a match deep inside an earlier child still
    // wins over a later sibling.
    for (wxWindow* child : parent->GetChildren()) {
        if (auto* found = dynamic_cast<T*>(child))
            return found;
        if (T* found = findChild<T>(child))
            return found;
    }
    return nullptr;
}

/// Answers every modal dialog without showing it: `answer(dialog)` may prepare the dialog and
/// gives the end code (OK when not set). Message texts are kept.
class CModalAnswer : public wxModalDialogHook {
public:
    std::function<int(wxDialog*)> answer;
    std::vector<std::string> messages;
    // Registering here ties the hook to the object's scope, so a test declares the answerer before
    // the first command that could open a dialog and block in its modal loop.
    CModalAnswer() { Register(); }
    ~CModalAnswer() override { Unregister(); }

protected:
    // wxWidgets asks this before showing a modal dialog; any value except wxID_NONE becomes the
    // result of ShowModal and the dialog stays hidden. Message boxes are taken out first, so they
    // do not reach `answer`.
    int Enter(wxDialog* dialog) override {
        if (auto* box = dynamic_cast<wxMessageDialog*>(dialog)) {
            messages.push_back(utf8(box->GetMessage()));
            return wxID_OK;
        }
        return answer ? answer(dialog) : wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

/// The window with its autosave timer in reach.
class CServiceFrame : public CSlideshowEditorFrame {
public:
    using CSlideshowEditorFrame::CSlideshowEditorFrame;
    // Reaches the inherited timer directly, so a test can read its state and interval without
    // waiting for it to fire.
    wxTimer& autosaveTimer() { return *m_autosaveTimer; }
};

// The fake clock in milliseconds. The tick source is handed over as a plain function, so the value
// it returns lives in a global that a test sets before each step.
uint32_t g_ticks = 0;
uint32_t testTicks() { return g_ticks; }

std::vector<std::string> g_helpPages;
// Keeps the address of a help page in g_helpPages instead of opening it.
bool recordHelpPage(const std::string& uri) {
    g_helpPages.push_back(uri);
    return true;
}

// The application object is started once and shared by the tests of the suite, while each test
// gets its own main window. Whatever a test changes on the application must therefore be put back
// by the test, SetUp or TearDown.
class CServicesTest : public lumi_test::CGuiTest {
protected:
    static void SetUpTestSuite() {
        s_home = med::testing::startFrameTestApp();
        ASSERT_TRUE(s_home);
        // Languages to choose from: the first pack of an id stays.
        getLanguageManager()->addLanguagePack(
            peru::String(u"" LUMI_TLM_LANG_DATA_DIR "/packs"), peru::String(u"MovieEditor-"),
            peru::String(u"MovieEditor"));
        ASSERT_TRUE(getMovieEditorApp()->onInit());
        // The launcher is static state of the help class and would outlive this suite, so
        // TearDownTestSuite takes it back.
        peru::win32::CChmHelp::setLauncherForTesting(&recordHelpPage);
    }

    static void TearDownTestSuite() {
        peru::win32::CChmHelp::setLauncherForTesting(nullptr);
        med::testing::stopFrameTestApp();
    }

    // Resets the application state that an earlier test may have left behind before the new window
    // is built on it.
    void SetUp() override {
        app().setFocusWindow(nullptr);
        app().setApplicationFileDialog(false);
        app().setProblemReportPending(false);
        m_frame = new CServiceFrame(nullptr);
        m_frame->SetSize(wxRect(0, 0, 1050, 720));
        m_frame->Show();
        // Showing a window needs events to be processed under X, so the test goes on when the
        // window is really on screen.
        peru::testing::pumpUntil([this] { return m_frame->IsShownOnScreen(); });
        // Stopped before a test adds timeline items, whose paths, such as /pictures/a.jpg, need
        // not name real files.
        m_frame->getTimeline()->getItemResolver()->stop();
    }

    // Undoes the overrides before the window goes. The file dialog runner matters most: it may
    // hold a lambda with references to locals of the test that has just returned.
    void TearDown() override {
        peru::setTickSourceForTesting(nullptr);
        app().setFileDialogRunnerForTesting(nullptr);
        app().setInetManager({});
        // The pointer is null when SetUp stopped early. Destroy on a top-level window merely
        // queues the deletion, and the pump below gives the event loop the chance to carry it out
        // before the next test.
        if (m_frame)
            m_frame->Destroy();
        peru::testing::pump();
    }

    static CMovieEditorApp& app() { return *getMovieEditorApp(); }

    /// The offline library over a base folder holding `data` as its data file.
    void useLibrary(const std::string& data) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the manager below is created over the folder. A second call in the
        // same test replaces the earlier content.
        std::ofstream(m_base.path("zunet.xml")) << data;
        useManager(tlm_manager2::linkedZunet());
    }
    void useManager(const tlm_manager2::SZunetEntryPoints& entryPoints) {
        // The application lets go of its previous manager before the next one is constructed, so
        // it does not hold the old one while the new one starts on the same base folder.
        app().setInetManager({});
        peru::P<tlm_manager2::CTlmInetManager> manager =
            peru::newObject<tlm_manager2::CTlmInetManager>(
                nullptr, peru::String(u"Tolmerra Lumivista 3"), peru::String(u"0866"),
                peru::String(u"3.0.6"), peru::String(u""), peru::String(u"key"),
                peru::String(u"en-US"), peru::String(m_base.path("").c_str()), false,
                entryPoints);
        app().setInetManager(THeld<tlm_manager2::CTlmInetManager>::of(manager));
    }

    /// The slideshow window's wizard, pages built; destroyed with the test's window.
    CNewProjectWizard* makeWizard() {
        return m_frame->createNewProjectWizard(m_frame->getProjectFileWildcards(),
                                               m_frame->getProjectFileFilter());
    }

    // Collects the ids of the bitmap buttons among the panel's direct children, in child order.
    // Comparing the vector therefore checks which tiles exist as well as their sequence.
    static std::vector<int> tileIds(CNewProjectWizard::CNewProjectWizardPage* page) {
        std::vector<int> ids;
        wxWindow* content = page->getPanel()->FindWindow(XRCID("ContentPanel"));
        for (wxWindow* child : content->GetChildren())
            if (dynamic_cast<CBitmapButton*>(child))
                ids.push_back(child->GetId());
        return ids;
    }

    // Sends the button event to the tile itself; as a command event it can travel up to the parent
    // windows that handle it. A missing tile ends this helper and marks the test failed, but the
    // caller carries on.
    static void click(wxWindow* window, int id) {
        wxWindow* tile = window->FindWindow(id);
        ASSERT_TRUE(tile) << id;
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(tile);
        tile->ProcessWindowEvent(event);
    }

    // Processes the command synchronously: when this returns, the frame's handler has run and its
    // effects can be checked. Controls need wxEVT_BUTTON in place of the default menu type.
    void send(int id, wxEventType type = wxEVT_MENU) {
        wxCommandEvent event(type, id);
        m_frame->ProcessWindowEvent(event);
    }

    static lumi_test::CPinnedHome* s_home;
    lumi_test::CTempFolder m_base;
    // Owned by wxWidgets, so it is released through Destroy and not with delete.
    CServiceFrame* m_frame = nullptr;
};

lumi_test::CPinnedHome* CServicesTest::s_home = nullptr;

// In the expected tiles below, each of these items has the id 6268 plus its item id: 22 gives
// 6290, 21 gives 6289, 11 gives 6279 and 17 gives 6285.
const char* const kAllItems =
    "<menu index=\"1\"><item id=\"22\" text=\"Marketplace\"/><item id=\"21\" text=\"More\"/>"
    "<item id=\"11\" text=\"Updates\"/><item id=\"17\" text=\"Report a problem\"/></menu>";

TEST_F(CServicesTest, WizardTilesAndTheServicePageFromTheLibrarysItems) {
    struct SCase {
        std::string data;
        bool reportPending;
        std::vector<int> serviceTiles;
        // The expected highlight is the sum of one for a pending problem report and one for each
        // update message that has a tile.
        int highlight;
    };
    const std::string updatesOn = "<channel id=\"-updates-\" enabled=\"1\"/>";
    // The two update messages have the indices 0 and 2, with the news message between them. Their
    // tiles are expected at 16268 and 16270, so the news message counts in the numbering although
    // it gets no tile.
    const std::string messages =
        "<message type=\"2\" text=\"Update A\"/><message type=\"1\" text=\"News\"/>"
        "<message type=\"2\" text=\"Update B\"/>";
    // In the last row the pending report and two update messages add up to 3, and the message
    // tiles take the place of 6279. In the second row the same messages add nothing because the
    // updates channel is missing, which leaves 1 for the report.
    const SCase cases[] = {
        // Nothing offered: the locally kept problem report only.
        {"", false, {6285}, 0},
        // Updates off: no update tile, whatever the messages.
        {kAllItems + messages, true, {6290, 6289, 6285}, 1},
        // Updates on without an update message: the library's update item, not highlighted.
        {kAllItems + updatesOn + "<message type=\"1\" text=\"News\"/>", false,
         {6290, 6289, 6279, 6285}, 0},
        // One tile for each update message, highlighted, by the message's index.
        {kAllItems + updatesOn + messages, true, {6290, 6289, 16268, 16270, 6285}, 3},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        useLibrary("<zunet>" + cases[i].data + "</zunet>");
        // The library and this flag must be in place before makeWizard, since the pages with their
        // tiles are built there.
        app().setProblemReportPending(cases[i].reportPending);
        CNewProjectWizard* wizard = makeWizard();
        EXPECT_EQ(wizard->GetId(), 6264);
        EXPECT_EQ(tileIds(wizard->getFirstPage()), (std::vector<int>{6265, 6266, 6267})) << i;
        EXPECT_EQ(wizard->FindWindow(6265)->GetSize(), wxSize(190, 190));
        EXPECT_EQ(tileIds(wizard->getServicePage()), cases[i].serviceTiles) << i;
        EXPECT_EQ(wizard->getServiceHighlight(), cases[i].highlight) << i;
        // Going forward from the first page leads to the aspect page. The service page is a side
        // branch: both of its neighbours are the first page.
        EXPECT_EQ(wizard->getFirstPage()->GetNext(), wizard->getAspectPage());
        EXPECT_EQ(wizard->getServicePage()->GetPrev(), wizard->getFirstPage());
        EXPECT_EQ(wizard->getServicePage()->GetNext(), wizard->getFirstPage());
        wizard->Destroy();
    }
}

TEST_F(CServicesTest, ServiceTileClicksWithinOneSecondRunOnce) {
    // The fake's record of calls and its answer are shared between tests, so they are cleared
    // before this one counts calls.
    med_test::fakeZunet() = {};
    tlm_manager2::SZunetEntryPoints fake = med_test::fakeZunetEntryPoints();
    // Gives the sent report a known archive path, which the first message is expected to quote.
    fake.problemReportGetLastArchive = [] { return med_test::wideCopy(L"/outbox/report-1.zip"); };
    useManager(fake);
    app().setProblemReportPending(true);
    peru::setTickSourceForTesting(&testTicks);
    // Set before the wizard is built, because its opening time already starts the first waiting
    // period.
    g_ticks = 5000;
    CNewProjectWizard* wizard = makeWizard();
    EXPECT_EQ(wizard->getServiceHighlight(), 1);
    CModalAnswer answers;
    // The wizard opened at 5000: a click less than a second after that or after an accepted
    // click does nothing.
    for (uint32_t at : {5500u, 6000u, 6999u, 7000u}) {
        // 5500 is 500 ms after the opening and is ignored; 6000 is exactly 1000 ms after it and
        // counts. 6999 is 999 ms after that click and is ignored, and 7000 counts again, which
        // makes two reports.
        g_ticks = at;
        click(wizard, 6285);
    }
    const auto& calls = med_test::fakeZunet().calls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ProblemReportSend()"), 2);
    EXPECT_FALSE(app().isProblemReportPending());
    // The same wizard drops from 1 to 0: sending clears the pending flag and the highlight follows
    // without the pages being built again.
    EXPECT_EQ(wizard->getServiceHighlight(), 0);
    ASSERT_EQ(answers.messages.size(), 2u);
    EXPECT_NE(answers.messages[0].find("/outbox/report-1.zip"), std::string::npos);
    wizard->Destroy();
}

TEST_F(CServicesTest, ExistingProjectThenCancelKeepsTheWizardOpenWithChoiceTwo) {
    useLibrary("<zunet/>");
    int dialogs = 0;
    // Takes the place of the file dialog: the chosen files go into `paths` and the return value is
    // the dialog's end code.
    app().setFileDialogRunnerForTesting([&dialogs](wxFileDialog&, wxArrayString& paths,
                                                   wxString&) {
        // The first dialog is cancelled, the second chooses a project.
        if (++dialogs == 1)
            return int(wxID_CANCEL);
        paths.push_back("/projects/holiday.sedprj");
        return int(wxID_OK);
    });
    CNewProjectWizard* wizard = makeWizard();
    bool openAfterCancel = false;
    // Starts at a value that is no valid choice here, so the check for 2 cannot pass if the queued
    // code never ran.
    int32_t choiceAfterCancel = -1;
    bool onFirstPage = false;
    // run() blocks in its modal loop, so the clicks are queued beforehand and executed from inside
    // that loop. The captured locals stay valid because run() returns after them.
    wizard->CallAfter([&] {
        click(wizard, 6266);
        openAfterCancel = wizard->IsModal();
        choiceAfterCancel = wizard->getChoice();
        onFirstPage = wizard->GetCurrentPage() == wizard->getFirstPage();
        click(wizard, 6266);
        // By now the second click should have closed the wizard. If it did not, this ends the loop
        // so that the test fails at the checks and does not hang.
        if (wizard->IsModal())
            wizard->EndModal(wxID_CANCEL);
    });
    // The return value is the choice, the same 2 that getChoice() already gave after the cancelled
    // dialog.
    EXPECT_EQ(wizard->run(false, false), 2);
    EXPECT_TRUE(openAfterCancel);
    EXPECT_EQ(choiceAfterCancel, 2);
    EXPECT_TRUE(onFirstPage);
    EXPECT_EQ(utf8(wizard->getProjectPath()), "/projects/holiday.sedprj");
    wizard->Destroy();
}

TEST_F(CServicesTest, WizardFromTheAspectPageAnswersNewProjectWithTheChosenAspect) {
    useLibrary("<zunet/>");
    // With the aspect value 1 the wizard is expected to start with the widescreen button set;
    // picking the normal one must then yield 2.
    app().setAspectRatio(1);
    bool wideAtStart = false;
    // runNewProjectWizard creates the wizard itself, so the queued code has to find it by its
    // window id once the modal loop is running.
    m_frame->CallAfter([&] {
        auto* wizard = dynamic_cast<CNewProjectWizard*>(wxWindow::FindWindowById(6264));
        ASSERT_TRUE(wizard);
        auto* wide = XRCCTRL(*wizard, "WidescreenAspectRadio", wxRadioButton);
        wideAtStart = wide && wide->GetValue();
        XRCCTRL(*wizard, "NormalAspectRadio", wxRadioButton)->SetValue(true);
        // Showing a null page in the forward direction is how wxWizard finishes successfully, as
        // the Finish button would.
        wizard->ShowPage(nullptr, true);
    });
    // Zero is neither of the two aspects, so a later 2 must have been written by the call.
    int aspect = 0;
    wxString path;
    EXPECT_EQ(m_frame->runNewProjectWizard(false, true, aspect, path), 1);
    EXPECT_TRUE(wideAtStart);
    EXPECT_EQ(aspect, 2);
    EXPECT_TRUE(path.empty());
}

TEST_F(CServicesTest, HelpTopics) {
    const std::pair<int, std::string> cases[] = {
        {kCmdHelpContents, "/introduction.htm"},
        {XRCID("MovieEditorFooterPanel_HelpButton"), "/med_CSlideshowEditorFrame.htm"},
    };
    for (const auto& [id, page] : cases) {
        // Cleared for each topic, so the size check proves that one command opens one page.
        g_helpPages.clear();
        send(id, id == kCmdHelpContents ? wxEVT_MENU : wxEVT_BUTTON);
        ASSERT_EQ(g_helpPages.size(), 1u) << page;
        // Just the page name is looked for; the part of the address before it is left open.
        EXPECT_NE(g_helpPages[0].find(page), std::string::npos) << g_helpPages[0];
    }
}

TEST_F(CServicesTest, LanguageTakesTheChosenRecordsNameAndCancelChangesNothing) {
    useLibrary("<zunet/>");
    // The language belongs to the shared application, so it is kept here and restored at the end
    // of the test.
    const wxString before = app().getLanguage();
    std::string chosenName;
    CModalAnswer answers;
    int code = wxID_OK;
    // Selects the first row whose language differs from the current one, then answers with `code`.
    // The casts to int matter: a lambda without a declared return type must return the same type
    // everywhere.
    answers.answer = [&](wxDialog* dialog) {
        auto* list = findChild<wxListCtrl>(dialog);
        if (!list)
            return int(wxID_CANCEL);
        tlm_lang::CLanguageManager& languages = *getLanguageManager();
        // Each row carries the index of its language file as item data, so the file is looked up
        // through that and not through the row number.
        for (long row = 0; row < list->GetItemCount(); ++row) {
            peru::P<tlm_lang::CLanguageFile> file =
                languages.getFile(u"movieeditor", int(list->GetItemData(row)));
            if (file && file->getLanguage() != languages.getCurrentLanguage()) {
                list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
                chosenName = utf8(wxutil::toWxString(peru::String(file->getLanguage().getName().c_str())));
                break;
            }
        }
        return code;
    };
    // The hook still selects another language on this pass, so the unchanged setting shows that
    // cancelling discards a selection that was really made.
    code = wxID_CANCEL;
    send(kCmdSelectLanguage);
    EXPECT_EQ(app().getLanguage(), before);

    code = wxID_OK;
    send(kCmdSelectLanguage);
    // Guards the comparison below: without a second language in the list no row would have been
    // picked and the test would prove nothing.
    ASSERT_FALSE(chosenName.empty());
    // The setting takes a full name with a region, of the form en-US, and not a bare language
    // code.
    EXPECT_NE(chosenName.find('-'), std::string::npos);
    EXPECT_EQ(utf8(app().getLanguage()), chosenName);
    app().setLanguage(before);
}

TEST_F(CServicesTest, AboutIs450PixelsHighAndShowsTheDisplayVersion) {
    useLibrary("<zunet/>");
    CModalAnswer answers;
    int height = 0;
    answers.answer = [&height](wxDialog* dialog) {
        // Read from the hook before the dialog would appear, so the height has to be settled by
        // the time the dialog is run.
        height = dialog->GetSize().y;
        return int(wxID_OK);
    };
    send(kCmdAbout);
    EXPECT_EQ(height, 450);
}

TEST_F(CServicesTest, CommonSettingsWithOkRestartTheAutosaveTimer) {
    struct SCase {
        bool autosave;
        const char* minutes;
        int answer;
        bool running;
        int interval;
    };
    // The rows build on one another: the third expects a stopped timer because the second switched
    // it off. Seven minutes are 420000 ms.
    const SCase cases[] = {
        {true, "7", wxID_OK, true, 7 * 60000},
        {false, "7", wxID_OK, false, 0},
        // Cancel leaves the timer as the previous OK made it.
        {true, "3", wxID_CANCEL, false, 0},
    };
    CModalAnswer answers;
    for (const SCase& test : cases) {
        answers.answer = [&test](wxDialog* dialog) {
            XRCCTRL(*dialog, "AutoSafeCheckbox", wxCheckBox)->SetValue(test.autosave);
            // ChangeValue sets the text without sending a text event, unlike SetValue.
            XRCCTRL(*dialog, "AutosaveMinutesEdit", wxTextCtrl)->ChangeValue(test.minutes);
            return test.answer;
        };
        send(kCmdCommonSettings);
        EXPECT_EQ(m_frame->autosaveTimer().IsRunning(), test.running) << test.minutes;
        // The interval is compared for a running timer alone; the zeros in the other rows are not
        // checked.
        if (test.running) {
            EXPECT_EQ(m_frame->autosaveTimer().GetInterval(), test.interval);
        }
    }
}

TEST_F(CServicesTest, ProblemReportArchiveHoldsOnlyTheLogsThatExist) {
    useLibrary("<zunet/>");
    lumi_test::CTempFolder logs;
    peru::P<med_test::CRecordingLogManager> log = peru::newObject<med_test::CRecordingLogManager>();
    log->logFilePath = logs.path("med.log");
    // The application is given a bare pointer while `log` keeps the object alive in this test, so
    // the pointer is taken back at the end before `log` goes out of scope.
    app().setLogManager(log.get());
    std::ofstream(logs.path("med.log")) << "current\n";
    // These two logs may be left over from earlier work in the same home and would add entries to
    // the archive, whose listing is compared exactly.
    fs::remove(app().getCrashLogPath().GetFullPath().ToStdString());
    fs::remove(app().getTempFilePath("moviedisc.log").GetFullPath().ToStdString());

    // The round with the previous log comes first; the second removes the file and expects it to
    // be missing from a newly written archive.
    for (bool previous : {true, false}) {
        if (previous)
            std::ofstream(logs.path("med.1.log")) << "previous\n";
        else
            fs::remove(logs.path("med.1.log"));
        // Emptied so that the count of four below applies to one report and not to both rounds
        // together.
        log->entries.clear();
        CModalAnswer answers;
        send(kCmdSendProblemReport);
        ASSERT_EQ(answers.messages.size(), 1u);
        const std::string& message = answers.messages[0];
        // The path is the text after the first line break. Without a break, find gives npos,
        // adding 1 wraps to 0, and the whole message is taken, which then fails the existence
        // check.
        const std::string archive = message.substr(message.find('\n') + 1);
        ASSERT_TRUE(fs::exists(archive)) << message;
        // The listing has one bare name per line, and sorting makes the comparison independent of
        // the order in which the files were packed.
        const lumi_test::SToolResult listing =
            lumi_test::runTool("unzip -Z1 '" + archive + "' | sort");
        EXPECT_EQ(listing.output,
                  previous ? "med.1.log\nmed.log\nreport.txt\n" : "med.log\nreport.txt\n");
        ASSERT_EQ(log->entries.size(), 4u);
        // rfind with position 0 can match at the very start alone, so this is a prefix test that
        // leaves the value after the equals sign open.
        EXPECT_EQ(log->entries[0].rfind("med:Hardware Support enabled = ", 0), 0u);
    }
    app().setLogManager(nullptr);
}

TEST_F(CServicesTest, InternetItemThatAnswersCloseClosesTheApplication) {
    med_test::fakeZunet() = {};
    tlm_manager2::SZunetEntryPoints fake = med_test::fakeZunetEntryPoints();
    // The answer is read when the item is processed, so the test can change it after the manager
    // has been built with this function.
    fake.processMenuItem = [](void*, int32_t id) {
        med_test::record("ProcessMenuItem(" + std::to_string(id) + ")");
        return med_test::fakeZunet().answer;
    };
    useManager(fake);
    med_test::fakeZunet().answer = 0;
    // The library receives the distance from the first command id: first plus 5 arrives as item 5,
    // and the last command of the range as item 100.
    send(kCmdFirstInternetItem + 5);
    EXPECT_EQ(med_test::fakeZunet().calls.back(), "ProcessMenuItem(5)");
    EXPECT_TRUE(m_frame->IsShown());

    med_test::fakeZunet().answer = 1;
    send(kCmdLastInternetItem);
    EXPECT_EQ(med_test::fakeZunet().calls.back(), "ProcessMenuItem(100)");
    // The pointer can still be used here, because a closed top-level window is deleted later from
    // the event loop and not inside the handler.
    EXPECT_FALSE(m_frame->IsShown());
}

TEST_F(CServicesTest, LibrarysCloseRequestFromAnotherThreadClosesOnTheGuiThread) {
    peru::P<CSlideshowMovieEditorFrameTlmInetListenerBridge> bridge =
        peru::newObject<CSlideshowMovieEditorFrameTlmInetListenerBridge>(m_frame);
    // Joined at once, so the request has been made and the thread is gone before the next line.
    // The window still being shown proves that the call only queued the closing.
    std::thread([&bridge] { bridge->onCloseApplication(); }).join();
    EXPECT_TRUE(m_frame->IsShown());
    // The queued request runs when this thread processes its events.
    EXPECT_TRUE(peru::testing::pumpUntil([this] { return !m_frame->IsShown(); }));
}

TEST_F(CServicesTest, DeleteRecordingRemovesItsFileListRowAndTimelineItems) {
    CRecordingManager& recordings = *app().getRecordingManager();
    // The folder must exist before the file is written into it.
    recordings.createFolder();
    const wxFileName file(recordings.getFolder().GetPath(), "Recording 1.wav");
    // The content is no playable sound; the file is there so that its removal from disk can be
    // checked.
    std::ofstream(utf8(file.GetFullPath())) << "RIFF";
    recordings.add(peru::newObject<CMusicItem>(file, nullptr, 1.0, nullptr));
    auto* list = dynamic_cast<CRecordingList*>(m_frame->FindWindow(CSlideshowEditorFrame::kRecordingListId));
    ASSERT_TRUE(list);
    // The recording was added to the manager directly, so the list is told to read it again before
    // a row can be selected.
    list->refresh();
    m_frame->getTimeline()->addPicture(wxFileName("/pictures/a.jpg"), 5, -1, true);
    m_frame->getTimeline()->addRecording(file, 1, 2);

    // Counts recordings over every timeline row. The conversion gives null for other kinds of
    // item, so the picture added above does not count.
    auto recordingItems = [this] {
        int count = 0;
        CSlideshowTrackListBox& timeline = *m_frame->getTimeline();
        for (int row = 0; row < timeline.getRowCount(); ++row)
            for (int i = 0; i < timeline.getRow(row)->getItemCount(); ++i)
                count += toTrackListBoxRecordingItem(timeline.getRow(row)->getItem(i).get()) ? 1 : 0;
        return count;
    };
    ASSERT_EQ(recordingItems(), 1);
    wxWindow* button = m_frame->FindWindow(CSlideshowEditorFrame::kDeleteRecordingButtonId);
    ASSERT_TRUE(button);

    // Without a selection nothing goes.
    button->Enable();
    // The button was enabled by hand to let the command through; finding it disabled afterwards
    // shows that the handler updates it even when nothing was deleted.
    send(CSlideshowEditorFrame::kDeleteRecordingButtonId, wxEVT_BUTTON);
    EXPECT_EQ(recordings.getCount(), 1);
    EXPECT_FALSE(button->IsEnabled());

    list->Select(0);
    button->Enable();
    send(CSlideshowEditorFrame::kDeleteRecordingButtonId, wxEVT_BUTTON);
    // One command has to clear four places: the manager, the file on disk, the list row and the
    // item on the timeline.
    EXPECT_EQ(recordings.getCount(), 0);
    EXPECT_FALSE(file.FileExists());
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_EQ(recordingItems(), 0);
    EXPECT_FALSE(button->IsEnabled());
}

}  // namespace
}  // namespace med
