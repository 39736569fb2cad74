// The preview on request: a scripted window and a recording player for the request's
// size, start and folders and for the empty timeline and failures; then the scripted
// show in the real preview panel on ALSA's null device, played and stopped.
#include "med/production/writers/preview_request.h"

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>

#include "med/main_window/slideshow_movie_editor_preview_panel.h"
#include "med/media/movie_disc_handler.h"
#include "med/production/scripted_show.h"
#include "med/production/writers/movie_description.h"
#include "med/shell/movie_editor_app.h"
#include "moviedisc/preview/skin_manager.h"
#include "moviedisc/preview/time_control.h"
#include "support/main_loop.h"
#include "support/pinned_environment.h"
#include "support/program_folder.h"

namespace med {
namespace {

namespace preview = moviedisc::wx::preview;

/// The window's side: records the calls; the description comes from `describe`.
class CScriptedWindow : public IPreviewRequestHost {
public:
    // The autosave and window calls go into one shared list, so a test can compare their order and
    // not just whether they happened.
    void stopAutosaveTimer() override { calls.push_back("stop autosave"); }
    void restartAutosaveTimer() override { calls.push_back("restart autosave"); }
    bool hasContent() override { return content; }
    void enableWindow(bool enable) override { calls.push_back(enable ? "enable" : "disable"); }
    int getAspectRatio() override { return aspect; }
    // The call is recorded before `describe` runs, so it is in the list even when `describe`
    // throws; the failure test relies on this.
    void makeMovieDescription(bool isPreview, wxString& videoText, wxString& audioText) override {
        calls.push_back(isPreview ? "describe preview" : "describe");
        describe(videoText, audioText);
    }
    wxFileName getFilterFolder() override { return wxFileName::DirName("/opt/lumi/filter"); }
    wxFileName getAnimationsFolder() override {
        return wxFileName::DirName("/opt/lumi/animations");
    }
    // A marker other than zero, so a preview that simply started at the beginning would be
    // noticed.
    double getTimeMarker() override { return 7.25; }

    bool content = true;
    int aspect = 1;
    // Stands in for the real description and can be replaced by each test, with one that throws or
    // with one made from a full show. Both texts are set, as the request takes video and audio
    // separately.
    std::function<void(wxString&, wxString&)> describe = [](wxString& video, wxString& audio) {
        video = "<infile/>";
        audio = "<infile/>";
    };
    std::vector<std::string> calls;
};

// With no content the request ends early: the window is never disabled, no description is made and
// the player is not called. The autosave timer was already stopped by then, so it has to be
// started again on this way out.
TEST(CPreviewRequestTest, EmptyTimelineLoadsNothingAndRestartsTheAutosave) {
    CScriptedWindow window;
    window.content = false;
    int loads = 0;
    EXPECT_FALSE(onPlayRequested(window, [&](const SEffectPreview&) { ++loads; }));
    EXPECT_EQ(0, loads);
    EXPECT_EQ((std::vector<std::string>{"stop autosave", "restart autosave"}), window.calls);
}

// The width stays at 320 and the aspect value picks the height: 1 gives 180 (16:9) and 2 gives 240
// (4:3). The folders arrive as URIs ending in a slash.
TEST(CPreviewRequestTest, ShowIsLoadedAtTheEditMarkerInThePreviewSizeOfTheAspect) {
    struct SCase {
        int aspect;
        wxSize size;
    } cases[] = {{1, wxSize(320, 180)}, {2, wxSize(320, 240)}};
    for (const SCase& c : cases) {
        CScriptedWindow window;
        window.aspect = c.aspect;
        std::vector<SEffectPreview> loaded;
        EXPECT_TRUE(onPlayRequested(window, [&](const SEffectPreview& p) { loaded.push_back(p); }));
        // This has to be fatal, because the lines below read `loaded[0]`, which does not exist if
        // the player was never called.
        ASSERT_EQ(1u, loaded.size());
        EXPECT_EQ(c.size, loaded[0].size) << c.aspect;
        EXPECT_DOUBLE_EQ(7.25, loaded[0].start);
        EXPECT_EQ("<infile/>", loaded[0].videoText);
        EXPECT_EQ("file:///opt/lumi/filter/", loaded[0].filterFolderUri);
        EXPECT_EQ("file:///opt/lumi/animations/", loaded[0].animationsFolderUri);
        // The window is disabled while the description is made and enabled again before the
        // autosave restarts.
        EXPECT_EQ((std::vector<std::string>{"stop autosave", "disable", "describe preview",
                                            "enable", "restart autosave"}),
                  window.calls);
    }
}

// The exception does not reach the caller: the request turns it into false. Enabling the window
// still happens, otherwise the user could not go on working, but unlike on the empty timeline no
// "restart autosave" follows.
TEST(CPreviewRequestTest, FailureIsAnsweredFalseWithTheWindowEnabledAndTheAutosaveStopped) {
    CScriptedWindow window;
    window.describe = [](wxString&, wxString&) { throw std::runtime_error("no engine"); };
    int loads = 0;
    EXPECT_FALSE(onPlayRequested(window, [&](const SEffectPreview&) { ++loads; }));
    EXPECT_EQ(0, loads);
    EXPECT_EQ((std::vector<std::string>{"stop autosave", "disable", "describe preview", "enable"}),
              window.calls);
}

/// The main window as the real panel's listener: positions heard, play answered with
/// the scripted show.
class CPreviewingWindow : public CScriptedWindow, public preview::IWXMoviePlayerListener {
public:
    // Keeps the current time of each report in order of arrival; the playback test judges progress
    // by this list.
    void onPlayerPosition(preview::CwxPreviewPanel*, double currentTime, double) override {
        positions.push_back(currentTime);
    }
    // The `med::` is needed because this member hides the free function of the same name. The
    // window serves as the request's host, and `playOn` supplies the step that hands the finished
    // preview to the panel. The answer is kept, since the listener interface has no return value.
    void onPlayRequested(preview::CwxPreviewPanel* panel) override {
        answers.push_back(med::onPlayRequested(*this, playOn(*panel)));
    }
    std::vector<double> positions;
    std::vector<bool> answers;
};

class CPreviewPlaybackTest : public CTimelineWriterTest {
protected:
    void SetUp() override {
        CTimelineWriterTest::SetUp();
        // Home, temporary and XDG folders all point into one temporary folder, so the run does not
        // touch the user's settings. ALSA looks for .asoundrc in HOME, which is why these are set
        // before that file is written and before a player exists.
        for (const char* name : {"HOME", "TMPDIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            environment.set(name, home.path());
        environment.set("JACK_NO_START_SERVER", "1");
        // No sound card: ALSA's default device is the null device.
        std::ofstream(home.path(".asoundrc")) << "pcm.!default { type null }\n";
        registerMovieDiscHandler();
        ASSERT_TRUE(getMovieEditorApp());
        preview::getSkinManager()->setSkinFolder(
            wxFileName::DirName(lumi_test::programFolder() + "/skins/wxpreview"));
        ASSERT_TRUE(makeScriptedShowFiles(files));
    }

    // Members are destroyed in reverse order, so the environment goes before the two folders that
    // its variables and the show refer to.
    lumi_test::CTempFolder home, files;
    lumi_test::CPinnedEnvironment environment;
};

// Runs the whole chain: play asks the listener, the request describes the show and loads it, and
// the main loop then delivers positions.
TEST_F(CPreviewPlaybackTest, PlayThenStopOfTheShowReportsAdvancingPositions) {
    CScriptedShow show(m_services, files);
    show.music->addItem(
        peru::newObject<CMusicItem>(wxFileName(files.path("song.wav")), nullptr, 1.0));
    CPreviewingWindow window;
    // The lambda holds `show` by reference, so the show has to outlive the window's use of it. It
    // is declared first for that reason.
    window.describe = [&](wxString& video, wxString& audio) {
        makeMovieDescription(show, true, video, audio);
    };
    // The windows are created with plain new because wxWidgets owns them: the panel is a child of
    // the frame and is deleted together with it.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "preview");
    auto* panel = new CSlideshowMovieEditorPreviewPanel(
        frame, wxID_ANY, -10,
        peru::newObject<CSkinManager>(
            wxFileName::DirName(std::string(LUMI_PROGRAM_DATA_DIR) + "/skins/default")));
    panel->createControls(1);
    panel->setPlayerListener(&window);
    frame->SetClientSize(400, 260);
    frame->Show();

    // A new player is not yet in its stopped state; the main window stops it first.
    panel->stop();
    panel->play();
    // The answer is already there before the main loop runs, so play asks its listener directly
    // and not through a queued event.
    ASSERT_EQ((std::vector<bool>{true}), window.answers);
    // Three positions are enough to compare. The 60 s are an upper limit for slow machines; the
    // loop ends as soon as the condition holds.
    ASSERT_TRUE(peru::testing::runMainLoopUntil([&] { return window.positions.size() >= 3; },
                                                std::chrono::seconds(60)));
    panel->stop();
    EXPECT_TRUE(panel->isStopped());
    // The last position must be truly later than the first, while neighbours may be equal, because
    // two reports can carry the same time.
    EXPECT_LT(window.positions.front(), window.positions.back());
    for (size_t i = 1; i < window.positions.size(); ++i)
        EXPECT_LE(window.positions[i - 1], window.positions[i]) << i;
    EXPECT_DOUBLE_EQ(0.0, panel->getTimeControlForTesting()->getTime());
    // The panel must forget the listener first, since `window` is a local object and the frame is
    // not deleted at once. Destroy just schedules the deletion, so the loop runs another 50 ms,
    // with a condition that never holds, to let it happen.
    panel->setPlayerListener(nullptr);
    frame->Destroy();
    peru::testing::runMainLoopUntil([] { return false; }, std::chrono::milliseconds(50));
}

}  // namespace
}  // namespace med
