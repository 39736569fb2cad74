// The main window's preview panel under Xvfb over a paced sound sink: which controls
// show when, the bar's layout, the control codes and the time display.
#include "med/main_window/slideshow_movie_editor_preview_panel.h"

#include <string>

#include <gtest/gtest.h>
#include <wx/frame.h>

#include "med/widgets/skin_manager.h"
#include "moviedisc/preview/button_control.h"
#include "moviedisc/preview/control_event.h"
#include "moviedisc/preview/skin_manager.h"
#include "moviedisc/preview/static_image_control.h"
#include "moviedisc/preview/time_control.h"
#include "moviedisc/preview/two_image_volume_control.h"
#include "support/gui_app.h"
#include "support/main_loop.h"
#include "support/paced_sink_device.h"
#include "support/program_folder.h"

namespace med {
namespace {

namespace preview = moviedisc::wx::preview;

/// Opens the player thread's report to the test.
class CTestPanel : public CSlideshowMovieEditorPreviewPanel {
public:
    using CSlideshowMovieEditorPreviewPanel::CSlideshowMovieEditorPreviewPanel;
    using CSlideshowMovieEditorPreviewPanel::onPlayerPosition;
    using CSlideshowMovieEditorPreviewPanel::onPlayerReachedEnd;
};

// Counts the play requests that reach the listener, so a test can tell that a play code was passed
// on without watching a movie run. Positions are ignored.
class CPlayRequests : public preview::IWXMoviePlayerListener {
public:
    void onPlayerPosition(preview::CwxPreviewPanel*, double, double) override {}
    void onPlayRequested(preview::CwxPreviewPanel*) override { ++requests; }
    int requests = 0;
};

class CSlideshowMovieEditorPreviewPanelTest : public lumi_test::CGuiTest {
protected:
    void SetUp() override {
        // Two skins are in play: the preview controls use this shared manager, and the panel gets
        // its own one below. The shared folder is set before the panel and its controls are made.
        preview::getSkinManager()->setSkinFolder(
            wxFileName::DirName(lumi_test::programFolder() + "/skins/wxpreview"));
        frame = new wxFrame(nullptr, wxID_ANY, "owner");
        device = peru::newObject<lumi_test::CPacedSinkDevice>(
            &lumi_test::monotonicSeconds, lumi_test::CPacedSinkDevice::cdFormat());
        // Of the four services only the sound device is supplied. The struct is a local of SetUp,
        // so the pointer handed to the panel is valid only until SetUp returns.
        preview::SPlayerServices services{nullptr, device, nullptr, nullptr};
        skin = peru::newObject<CSkinManager>(
            wxFileName::DirName(std::string(LUMI_PROGRAM_DATA_DIR) + "/skins/default"));
        panel = new CTestPanel(frame, wxID_ANY, -10, skin, &services);
        // Without a border the whole size given to layOut counts, which keeps the sums in the
        // layout test simple.
        panel->setBorder(0);
        panel->createControls(1);
    }
    // The panel is a child of the frame and goes with it, so it must not be deleted separately.
    void TearDown() override { frame->Destroy(); }

    /// The panel laid out at `size`, as a size event does.
    void layOut(const wxSize& size) {
        // The handler is called directly with a made-up event. The frame is never resized, so the
        // window manager has no say in the size.
        wxSizeEvent event(size);
        panel->onSize(event);
    }
    // Returns whether the panel handled the code. An event that no handler takes gives false,
    // which is how unknown codes are recognised.
    bool send(int code, double value) {
        preview::CwxControlEvent event(nullptr, code);
        event.setValue(value);
        return panel->ProcessEvent(event);
    }
    int height(const char* picture) { return skin->getBitmap(picture)->getBitmap()->GetHeight(); }

    wxFrame* frame = nullptr;
    peru::P<lumi_test::CPacedSinkDevice> device;
    peru::P<CSkinManager> skin;
    CTestPanel* panel = nullptr;
};

TEST_F(CSlideshowMovieEditorPreviewPanelTest, ButtonsWaitForTheFirstStopOrPause) {
    EXPECT_TRUE(panel->getBackgroundBarForTesting()->isVisible());
    EXPECT_TRUE(panel->getTimeControlForTesting()->isVisible());
    EXPECT_TRUE(panel->getVolumeControlForTesting()->isVisible());
    EXPECT_FALSE(panel->getPlayButtonForTesting()->isVisible());
    EXPECT_FALSE(panel->getStopButtonForTesting()->isVisible());
    EXPECT_DOUBLE_EQ(70.0, panel->getVolumeControlForTesting()->getValue());

    // Both pause and stop bring up the play button, and before either of them neither button is
    // shown.
    panel->pause();
    EXPECT_TRUE(panel->getPlayButtonForTesting()->isVisible());
    EXPECT_FALSE(panel->getStopButtonForTesting()->isVisible());
    panel->stop();
    EXPECT_TRUE(panel->getPlayButtonForTesting()->isVisible());
}

TEST_F(CSlideshowMovieEditorPreviewPanelTest, TheMoviesEndBringsBackPlayAndAZeroTime) {
    // The player stops itself at the end of the movie, while the bar shows stop.
    panel->stop();
    // Puts the bar into its playing look by hand, with no movie running. The time of 9.5 is there
    // so that the zero checked at the end proves a reset.
    panel->getPlayButtonForTesting()->setVisible(false);
    panel->getStopButtonForTesting()->setVisible(true);
    panel->getTimeControlForTesting()->setTime(9.5);
    panel->onPlayerReachedEnd();
    // The report stands for one from the player thread, so the buttons may change only later, in
    // the main loop. Checking without running the loop could be too early.
    EXPECT_TRUE(peru::testing::runMainLoopUntil(
        [&] { return panel->getPlayButtonForTesting()->isVisible(); }));
    EXPECT_FALSE(panel->getStopButtonForTesting()->isVisible());
    EXPECT_DOUBLE_EQ(0.0, panel->getTimeControlForTesting()->getTime());
}

TEST_F(CSlideshowMovieEditorPreviewPanelTest, BarLiesAtTheBottomWithItsControlsCentred) {
    // The numbers below rest on these picture heights. In a panel 100 high the 40 high bar starts
    // at 60, and a 20 high button centred in it starts at 60 + (40 - 20) / 2 = 70.
    ASSERT_EQ(40, height("player_bottompanel_background.png"));
    ASSERT_EQ(20, height("player_play.png"));
    layOut(wxSize(300, 100));
    EXPECT_DOUBLE_EQ(70.0, panel->getPlayButtonForTesting()->getPosition().y);
    EXPECT_DOUBLE_EQ(70.0, panel->getStopButtonForTesting()->getPosition().y);
    const int volume = height("player_volume.png");
    // The volume picture is centred in the same way, with an integer division, and then set 2
    // pixels lower.
    EXPECT_DOUBLE_EQ((40 - volume) / 2 + 60 + 2,
                     panel->getVolumeControlForTesting()->getPosition().y);
    EXPECT_DOUBLE_EQ(0.9, panel->getVolumeControlForTesting()->getPosition().x);
    EXPECT_EQ(wxSize(300, 40), panel->getBackgroundBarForTesting()->getSize());

    // The border counts against the inner size, which stays at least 1 x 1.
    panel->setBorder(8);
    layOut(wxSize(300, 100));
    // A border of 8 takes 16 from the height. The inner height is 84, the bar starts at 44 and the
    // button at 54.
    EXPECT_DOUBLE_EQ(70.0 - 16, panel->getPlayButtonForTesting()->getPosition().y);
    // 1 - 16 would be negative, so the inner width is held at 1. The bar keeps its picture's
    // height of 40 even though the panel is lower than that.
    layOut(wxSize(1, 1));
    EXPECT_EQ(wxSize(1, 40), panel->getBackgroundBarForTesting()->getSize());
}

TEST_F(CSlideshowMovieEditorPreviewPanelTest, TheTimeKeepsLeftOfThePlayButtonAtEveryWidth) {
    // 150 is the main window's preview at its smallest; milliseconds need room.
    const std::pair<int, bool> widths[] = {{150, false}, {220, false}, {300, true}, {800, true}};
    for (const auto& [width, milliseconds] : widths) {
        SCOPED_TRACE(width);
        layOut(wxSize(width, 120));
        // Both controls are asked for their place within the same area, so their edges can be
        // compared in pixels.
        const wxRect area(0, 0, width, 120);
        preview::CTimeControl* time = panel->getTimeControlForTesting();
        const wxRect shown = time->getControlRect(area);
        EXPECT_GE(shown.GetLeft(), 0);
        // GetRight is the last column inside the rectangle, so the strict comparison means that
        // the two controls share no column.
        EXPECT_LT(shown.GetRight(), panel->getPlayButtonForTesting()->getControlRect(area).GetLeft());
        EXPECT_EQ(milliseconds, time->getShowMilliseconds());
    }
}

TEST_F(CSlideshowMovieEditorPreviewPanelTest, ControlCodesOneToFiveAreTheirsOthersTheBases) {
    CPlayRequests listener;
    panel->setPlayerListener(&listener);
    panel->stop();
    // The control counts from 0 to 100 and the player from 0 to 1, so 35 becomes a volume of 0.35.
    // setVolume goes the other way at the end of the test, from 0.8 to 80.
    EXPECT_TRUE(send(preview::CTwoImageVolumeControl::kData, 35.0));
    EXPECT_DOUBLE_EQ(0.35, panel->getVolume());
    EXPECT_DOUBLE_EQ(35.0, panel->getVolumeControlForTesting()->getValue());
    EXPECT_TRUE(send(CSlideshowMovieEditorPreviewPanel::kPlay, 0.0));
    EXPECT_EQ(1, listener.requests);
    EXPECT_TRUE(send(CSlideshowMovieEditorPreviewPanel::kPause, 0.0));
    EXPECT_TRUE(send(CSlideshowMovieEditorPreviewPanel::kSeek, 2.0));
    EXPECT_TRUE(send(CSlideshowMovieEditorPreviewPanel::kStop, 0.0));
    EXPECT_TRUE(panel->getPlayButtonForTesting()->isVisible());
    // 6 and 0 lie just outside the panel's own codes 1 to 5, and no handler takes them.
    EXPECT_FALSE(send(6, 0.0));
    EXPECT_FALSE(send(0, 0.0));
    // The listener is a local of this test while the panel lives on until TearDown, so it has to
    // be taken out before it goes out of scope.
    panel->setPlayerListener(nullptr);

    panel->setVolume(0.8);
    EXPECT_DOUBLE_EQ(80.0, panel->getVolumeControlForTesting()->getValue());
}

TEST_F(CSlideshowMovieEditorPreviewPanelTest, TimeDisplayShowsZeroWhileStopped) {
    panel->stop();
    ASSERT_TRUE(panel->isStopped());
    preview::CTimeControl* time = panel->getTimeControlForTesting();
    // A time other than zero is set first, so the zero below can only come from the report that
    // follows.
    time->setTime(12.0);
    // A position can still arrive after the stop. It must not bring the old time back, and the
    // duration of 30 is not shown either.
    panel->onPlayerPosition(12.5, 30.0);
    EXPECT_DOUBLE_EQ(0.0, time->getTime());
    EXPECT_DOUBLE_EQ(0.0, time->getDuration());
}

}  // namespace
}  // namespace med
