// The main window's commands under Xvfb, over the process's application
// object as the editor makes it: every row of the routing table, the posted
// commands, title, status bar, showTime, Quit with unsaved changes, keys and
// the wheel, the preview-status timer and the player's reports.
#include "med/frame/slideshow_editor_frame.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/dnd.h>
#include <wx/listbase.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/scrolbar.h>
#include <wx/statusbr.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

#include "frame_test_app.h"
#include "graphics/components/editor.h"
#include "graphics/components/view.h"
#include "graphics/graphic_container.h"
#include "graphics/graphic_text.h"
#include "med/clip_editor/slideshow_video_editor_panel_editor.h"
#include "med/core/error.h"
#include "med/effects/effect_hooks.h"
#include "med/effects/ken_burns_params.h"
#include "med/main_window/main_window_command_ids.h"
#include "med/main_window/slideshow_movie_editor_preview_panel.h"
#include "med/media/kvr_video_manager.h"
#include "med/media/movie_disc_handler.h"
#include "med/media/moviedisc_status_frame.h"
#include "med/music/music_effect_manager.h"
#include "med/production/produce_driver.h"
#include "med/production/wizard/encode_wizard.h"
#include "med/recording/recording_manager.h"
#include "med/shell/app_hooks.h"
#include "med/shell/movie_editor_app.h"
#include "med/timeline/slideshow_track_list_box.h"
#include "med/timeline_items/track_list_box_item_resolver_command_event.h"
#include "med/timeline_items/track_list_box_picture_item.h"
#include "med/timeline_items/track_list_box_subtitle_item.h"
#include "med/timeline_items/track_list_box_video_clip_item.h"
#include "med/timeline_items/track_list_box_video_item_resolver.h"
#include "moviedisc/preview/skin_manager.h"
#include "moviedisc/support/preview_fakes.h"
#include "support/gui_app.h"
#include "support/main_loop.h"
#include "support/outside_tool.h"
#include "support/pinned_home.h"
#include "support/program_folder.h"
#include "support/screen_grab.h"
#include "support/temp_folder.h"
#include "support/wx_pump.h"

namespace med {
namespace {

/// Answers every modal dialog with `answer`, keeping each message's text.
class CMessageAnswer : public wxModalDialogHook {
public:
    explicit CMessageAnswer(int answer) : m_answer(answer) { Register(); }
    ~CMessageAnswer() override { Unregister(); }
    std::vector<wxString> messages;

protected:
    int Enter(wxDialog* dialog) override {
        auto* box = dynamic_cast<wxMessageDialog*>(dialog);
        messages.push_back(box ? box->GetMessage() : dialog->GetTitle());
        return m_answer;
    }
    void Exit(wxDialog*) override {}

private:
    int m_answer;
};

/// The window with the state the tests set.
class CTestFrame : public CSlideshowEditorFrame {
public:
    using CSlideshowEditorFrame::CSlideshowEditorFrame;
    void setProjectFile(const wxFileName& file) { m_projectFile = file; }
    wxTimer& previewTimer() { return *m_previewTimer; }
    wxString statusField(int field) { return findStatusBar()->GetStatusText(field); }
    void setAskBeforeClosing(bool ask) { m_askBeforeClosing = ask; }
    void rotatePicture(double angle) override { rotations.push_back(angle); }
    std::vector<double> rotations;
};

wxString g_applicationError;

class CFrameCommandsTest : public lumi_test::CGuiTest {
protected:
    static void SetUpTestSuite() {
        s_home = med::testing::startFrameTestApp();
        ASSERT_TRUE(s_home);
        getAppHooks().setApplicationErrorText = [](const wxString& text) {
            g_applicationError = text;
        };
        ASSERT_TRUE(getMovieEditorApp()->onInit());
        med::testing::usePreviewSkin();
    }

    static void TearDownTestSuite() { med::testing::stopFrameTestApp(); }

    void SetUp() override {
        // The window of the previous test is gone; the application still names it.
        getMovieEditorApp()->setFocusWindow(nullptr);
        m_frame = new CTestFrame(nullptr);
        m_frame->SetSize(wxRect(0, 0, 1050, 720));
        m_frame->Show();
        pumpUntil([this] { return m_frame->IsShownOnScreen(); });
        timeline().getItemResolver()->stop();
    }
    void TearDown() override {
        if (m_frame)
            m_frame->Destroy();
        pump();
    }

    static bool pumpUntil(const std::function<bool()>& done, int seconds = 20) {
        return peru::testing::pumpUntil(done, seconds);
    }
    static void pump() { peru::testing::pump(); }

    CSlideshowTrackListBox& timeline() const { return *m_frame->getTimeline(); }
    CSlideshowVideoEditorPanelEditor& clipEditor() const { return *m_frame->getClipEditor(); }

    /// Pictures of `seconds` each (the files need not exist: the worker is stopped).
    void addPictures(int count, double seconds) {
        for (int i = 0; i < count; ++i)
            timeline().addPicture(wxFileName("/pictures/p" + std::to_string(i) + ".jpg"), seconds,
                                  -1, true);
    }

    /// Sends an event of `type` and `id` to the window as its source would.
    void send(wxEventType type, int id) {
        if (type == wxEVT_UPDATE_UI) {
            wxUpdateUIEvent event(id);
            m_frame->ProcessWindowEvent(event);
        } else if (type == wxEVT_NOTEBOOK_PAGE_CHANGED) {
            wxBookCtrlEvent event(type, id, 0, 0);
            m_frame->ProcessWindowEvent(event);
        } else if (type == wxEVT_LIST_ITEM_ACTIVATED || type == wxEVT_LIST_ITEM_SELECTED ||
                   type == wxEVT_LIST_ITEM_DESELECTED) {
            wxListEvent event(type, id);
            m_frame->ProcessWindowEvent(event);
        } else if (type == wxEVT_TIMER) {
            wxTimer timer(m_frame, id);
            wxTimerEvent event(timer);
            m_frame->ProcessWindowEvent(event);
        } else if (type == wxEVT_CLOSE_WINDOW) {
            wxCloseEvent event(type, m_frame->GetId());
            m_frame->ProcessWindowEvent(event);
        } else if (type == wxEVT_CHAR_HOOK || type == wxEVT_KEY_DOWN) {
            wxKeyEvent event(type);
            event.m_keyCode = 'Q';
            m_frame->ProcessWindowEvent(event);
        } else if (type == wxEVT_MOUSEWHEEL) {
            wxMouseEvent event(type);
            m_frame->ProcessWindowEvent(event);
        } else if (type == wxEVT_DROP_FILES) {
            wxDropFilesEvent event(type, 0, nullptr);
            m_frame->ProcessWindowEvent(event);
        } else {
            wxCommandEvent event(type, id);
            m_frame->ProcessWindowEvent(event);
        }
    }

    static lumi_test::CPinnedHome* s_home;
    CTestFrame* m_frame = nullptr;
};

lumi_test::CPinnedHome* CFrameCommandsTest::s_home = nullptr;

TEST_F(CFrameCommandsTest, EveryRowOfTheRoutingTableRunsItsOperationOnce) {
    std::vector<std::string> ran;
    m_frame->setRouteObserverForTesting([&ran](const char* operation) {
        ran.push_back(operation);
        return true;  // nothing runs
    });
    std::map<std::pair<wxEventType, int>, std::string> expected;
    for (const auto& route : m_frame->getRoutes()) {
        const int first = m_frame->getRouteId(route);
        ASSERT_NE(first, wxID_NONE) << route.operation;
        // The first row of an event and id wins (the slideshow's New hides the base's).
        expected.insert({{route.type, first}, route.operation});
        if (route.lastId)
            expected.insert({{route.type, route.lastId}, route.operation});
    }
    EXPECT_EQ(expected.at({wxEVT_MENU, kCmdNewProject}), "onNewProject");
    for (const auto& [event, operation] : expected) {
        ran.clear();
        send(event.first, event.second);
        EXPECT_EQ(ran, std::vector<std::string>{operation}) << operation << " " << event.second;
    }

    // Posted commands taken before the table; the idle update-UI rounds are
    // left out, and so are the preview-status timer's ticks, which start ten
    // seconds after the window and so within a slow run of this test.
    m_frame->setRouteObserverForTesting([&ran](const char* operation) {
        const wxString name(operation);
        if (!name.StartsWith("onUpdate") && name != "onPreviewTimer")
            ran.push_back(operation);
        return true;
    });
    for (const auto& [id, operation] :
         std::vector<std::pair<int, std::string>>{{kPostedOpenPendingProject, "loadProject"},
                                                  {kPostedResolverIdle, "reportFailedFiles"}}) {
        ran.clear();
        m_frame->GetEventHandler()->QueueEvent(new wxCommandEvent(EVT_MED_POSTED_COMMAND, id));
        pump();
        EXPECT_EQ(ran, std::vector<std::string>{operation}) << id;
    }
    // Ids with no target and a flood of resolver results during a close do no harm.
    ran.clear();
    m_frame->GetEventHandler()->QueueEvent(new wxCommandEvent(EVT_MED_POSTED_COMMAND, 7777));
    m_frame->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, 7777));
    for (int i = 0; i < 1000; ++i)
        m_frame->GetEventHandler()->QueueEvent(
            new wxCommandEvent(EVT_MED_POSTED_COMMAND, kResolverResultCommand));
    send(wxEVT_CLOSE_WINDOW, 0);
    pump();
    EXPECT_EQ(ran, std::vector<std::string>{"onClose"});
}

TEST_F(CFrameCommandsTest, AnOperationThatThrowsIsLoggedAndStoredOnce) {
    m_frame->setRouteObserverForTesting(
        [](const char*) -> bool { throw std::runtime_error("broken command"); });
    send(wxEVT_MENU, kCmdAbout);
    send(wxEVT_MENU, kCmdAbout);
    EXPECT_THROW(wxTheApp->RethrowStoredException(), std::runtime_error);
    EXPECT_NO_THROW(wxTheApp->RethrowStoredException());
}

TEST_F(CFrameCommandsTest, PostedCommands) {
    // 6552: the files the resolver could not read, in one message.
    CTrackListBoxVideoItemResolver& resolver = *timeline().getItemResolver();
    {
        CMessageAnswer answer(wxID_OK);
        m_frame->GetEventHandler()->QueueEvent(
            new wxCommandEvent(EVT_MED_POSTED_COMMAND, kPostedResolverIdle));
        pump();
        EXPECT_TRUE(answer.messages.empty());
        resolver.addFailedFile("/p/a.jpg");
        resolver.addFailedFile("/p/b.jpg");
        m_frame->GetEventHandler()->QueueEvent(
            new wxCommandEvent(EVT_MED_POSTED_COMMAND, kPostedResolverIdle));
        pump();
        ASSERT_EQ(answer.messages.size(), 1u);
        EXPECT_EQ(answer.messages[0],
                  "The following images could not be opened and were deleted in the list.\n\n"
                  "/p/a.jpg\n/p/b.jpg");
    }

    // 6554: the clip editor comes back to its time.
    addPictures(3, 4);
    clipEditor().setCurrentTime(5);
    timeline().setTimeMarker(1, -1);
    m_frame->GetEventHandler()->QueueEvent(
        new wxCommandEvent(EVT_MED_POSTED_COMMAND, kPostedDurationsApplied));
    pump();
    EXPECT_DOUBLE_EQ(timeline().getTimeMarker(1), 5);

    // 6236 (only from inside the process): hidden, with the adapter message.
    g_applicationError.clear();
    m_frame->GetEventHandler()->QueueEvent(
        new wxCommandEvent(EVT_MED_POSTED_COMMAND, kPostedNoGraphicsAdapter));
    pump();
    EXPECT_FALSE(m_frame->IsShown());
    EXPECT_TRUE(g_applicationError.StartsWith("Your graphics adapter is not compatible"));
}

TEST_F(CFrameCommandsTest, TitleAndStatusBar) {
    m_frame->updateTitle();
    EXPECT_EQ(m_frame->GetTitle(), "Tolmerra Lumivista 3 - SlideshowEditor project");
    m_frame->markModified();
    EXPECT_EQ(m_frame->GetTitle(), "Tolmerra Lumivista 3 - SlideshowEditor project*");
    lumi_test::CTempFolder folder;
    const std::string path = folder.path("show.sedprj");
    std::ofstream(path) << "<project/>";
    m_frame->setProjectFile(wxFileName(path));
    m_frame->updateTitle();
    EXPECT_EQ(m_frame->GetTitle(),
              "Tolmerra Lumivista 3 - SlideshowEditor project (" + path + ")*");

    m_frame->updateStatusBar();
    EXPECT_EQ(m_frame->statusField(1), "");
    addPictures(2, 37.75);
    m_frame->updateStatusBar();
    EXPECT_EQ(m_frame->statusField(1), "Itemcount: 2");
    EXPECT_EQ(m_frame->statusField(3), "Duration: 01:15");

    // A clip counts as an item beside the pictures.
    ASSERT_EQ(
        lumi_test::runTool("cd '" + folder.path() +
                           "' && ffmpeg -v error -y -f lavfi -i "
                           "testsrc=duration=3:size=160x120:rate=25 -pix_fmt yuv420p clip.mp4")
            .exitCode,
        0);
    ASSERT_TRUE(timeline().addVideoClip(wxFileName(folder.path("clip.mp4")), 0, 0));
    m_frame->updateStatusBar();
    EXPECT_EQ(m_frame->statusField(1), "Itemcount: 3");
}

TEST_F(CFrameCommandsTest, ShowTimeClampsAndSettlesThePicture) {
    addPictures(3, 4);
    const double total = timeline().getTotalDuration();
    ASSERT_DOUBLE_EQ(total, 12);
    m_frame->showTime(1000, false);
    EXPECT_DOUBLE_EQ(clipEditor().getCurrentTime(), total - 0.01);
    EXPECT_DOUBLE_EQ(timeline().getTimeMarker(1), total - 0.01);
    EXPECT_EQ(m_frame->statusField(2), "Position: 00:11");
    EXPECT_EQ(m_frame->statusField(3), "Duration: 00:12");

    // A picture gets its Ken Burns effect the first time it is shown, and keeps it.
    auto pictures = timeline().getPicturesAt(1, false);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_FALSE(pictures[0]->getKenBurnsEffect());
    m_frame->showTime(1, false);
    peru::P<CKenBurnsParams> effect = pictures[0]->getKenBurnsEffect();
    ASSERT_TRUE(effect);
    m_frame->showTime(1, false);
    EXPECT_EQ(pictures[0]->getKenBurnsEffect().get(), effect.get());
    EXPECT_EQ(clipEditor().getItems().size(), 1u);

    // The subtitles at the time are shown as one document of their elements.
    peru::P<graphics::CGraphicText> a, b, c;
    graphics::CGraphicText::create(a);
    graphics::CGraphicText::create(b);
    graphics::CGraphicText::create(c);
    timeline().addSubtitleElements({a, b}, 0.5, 3, false);
    timeline().addSubtitleElements({c}, 0, 2, false);
    m_frame->showTime(1, false);
    peru::P<graphics::CGraphicContainer> shown = clipEditor().getEditor()->getDocument();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->getCount(), 3);
    EXPECT_GE(shown->indexOf(a.get()), 0);
}

TEST_F(CFrameCommandsTest, QuitWithUnsavedChangesAndNoKeepsEverything) {
    addPictures(2, 4);
    m_frame->markModified();
    // No, and the question dismissed (Escape, its close button), keep the show.
    for (int dismissal : {int(wxID_NO), int(wxID_CANCEL)}) {
        {
            CMessageAnswer answer(dismissal);
            send(wxEVT_MENU, kCmdQuit);
            ASSERT_EQ(answer.messages.size(), 1u);
            EXPECT_EQ(answer.messages[0],
                      "All changes are lost after closing. Do you want to continue?");
        }
        EXPECT_TRUE(m_frame->IsShown()) << dismissal;
        EXPECT_TRUE(m_frame->isModified()) << dismissal;
        EXPECT_EQ(timeline().countPictures(), 2) << dismissal;
    }

    // The close box asks the same and is vetoed.
    CMessageAnswer answer(wxID_NO);
    EXPECT_FALSE(m_frame->Close());
    EXPECT_EQ(answer.messages.size(), 1u);
    EXPECT_TRUE(m_frame->IsShown());
}

TEST_F(CFrameCommandsTest, KeysUnderTheXServer) {
    addPictures(3, 4);
    m_frame->showTime(1, false);
    wxUIActionSimulator keys;
    auto press = [&keys](int key) {
        keys.Char(key);
        pump();
    };
    // Delete over the timeline deletes its selection exactly once (a picture and the
    // transition after it, in the timeline's own rule), with the status bar updated.
    timeline().SetFocus();
    const wxRect area = timeline().GetScreenRect();
    keys.MouseMove(area.GetLeft() + area.GetWidth() / 2, area.GetTop() + area.GetHeight() / 2);
    pump();
    timeline().setSelection({timeline().getPicturesAt(1, false).at(0)});
    const int before = timeline().countPictures();
    press(WXK_DELETE);
    ASSERT_TRUE(pumpUntil([&] { return timeline().countPictures() < before; }, 10));
    pump();
    EXPECT_EQ(timeline().countPictures(), before - 1);
    EXPECT_EQ(m_frame->statusField(1), "Itemcount: 2");

    // Over the clip editor, Delete goes to the graphic editor: the timeline keeps its items.
    const wxRect editor = clipEditor().GetScreenRect();
    keys.MouseMove(editor.GetLeft() + editor.GetWidth() / 2,
                   editor.GetTop() + editor.GetHeight() / 2);
    pump();
    timeline().setSelection({timeline().getPicturesAt(1, false).at(0)});
    press(WXK_DELETE);
    EXPECT_EQ(timeline().countPictures(), 2);

    // The left and right arrows turn the picture; 315 and 317 (up, down) do nothing. F5 and
    // F8 bring the view back to zoom 1.
    press(WXK_LEFT);
    press(WXK_UP);
    press(WXK_DOWN);
    press(WXK_RIGHT);
    EXPECT_EQ(m_frame->rotations.size(), 2u);
    graphics::components::CView& view = *clipEditor().getEditorWindow();
    view.setZoom(2.0, wxPoint(0, 0));
    press(WXK_F5);
    EXPECT_DOUBLE_EQ(view.getZoom(), 1.0);
    view.setZoom(2.0, wxPoint(0, 0));
    press(WXK_F8);
    EXPECT_DOUBLE_EQ(view.getZoom(), 1.0);
}

TEST_F(CFrameCommandsTest, TheWheelScrollsTheTimelineOnlyWhileTheMouseIsOverIt) {
    addPictures(60, 10);
    timeline().setZoom(40);
    wxScrollBar& bar = *timeline().getScrollBar();
    ASSERT_TRUE(pumpUntil([&] { return bar.IsEnabled() && bar.GetRange() > 100; }));
    wxUIActionSimulator mouse;
    auto moveOver = [&](wxWindow& window) {
        const wxRect area = window.GetScreenRect();
        mouse.MouseMove(area.GetLeft() + area.GetWidth() / 2, area.GetTop() + area.GetHeight() / 2);
        return pumpUntil([&] { return window.GetScreenRect().Contains(wxGetMousePosition()); });
    };
    auto wheelAtFrame = [this](int rotation) {
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        wheel.m_wheelRotation = rotation;
        wheel.m_wheelDelta = 120;
        m_frame->ProcessWindowEvent(wheel);
    };

    ASSERT_TRUE(moveOver(timeline()));
    pump();  // the timeline hears the mouse come in
    wheelAtFrame(-120);
    EXPECT_EQ(bar.GetThumbPosition(), 50);
    wheelAtFrame(-360);  // one step whatever the rotation
    EXPECT_EQ(bar.GetThumbPosition(), 100);
    wheelAtFrame(120);
    EXPECT_EQ(bar.GetThumbPosition(), 50);

    // Over the clip editor the window leaves the wheel alone.
    graphics::components::CView& view = *clipEditor().getEditorWindow();
    ASSERT_TRUE(moveOver(view));
    pump();
    const double zoom = view.getZoom();
    wheelAtFrame(-120);
    EXPECT_EQ(bar.GetThumbPosition(), 50);
    EXPECT_DOUBLE_EQ(view.getZoom(), zoom);
}

TEST_F(CFrameCommandsTest, PlayerPositionsReachTheTimelineAndTheFirstAfterAStopIsSkipped) {
    CSlideshowMovieEditorPreviewPanel& panel = *m_frame->getPreviewPanel();
    moviedisc::wx::preview::CPreviewPlayer& player = panel.getPlayerForTesting();
    auto marker = [this] { return timeline().getTimeMarker(0); };
    auto report = [&](double seconds) { m_frame->onPlayerPosition(&panel, seconds, 20); };
    // Plays the given movie rather than asking the window to make one from the timeline.
    auto open = [&] {
        panel.setPlayerListener(nullptr);
        panel.openMovie(nullptr, peru::newObject<moviedisctest::CNumberedFrames>(500),
                        peru::newObject<moviedisctest::CToneSound>(20), wxSize(32, 18), "", "", "",
                        0, false);
        panel.setPlayerListener(m_frame);
    };

    // A panel that never played is not playing: its report clears the play marker.
    EXPECT_FALSE(panel.isPlaying());
    EXPECT_FALSE(panel.isPaused());
    timeline().setTimeMarker(0, 2);
    report(1);
    EXPECT_DOUBLE_EQ(marker(), -1);
    EXPECT_TRUE(m_frame->isPositionReportSkip());

    // Without a player thread (the test reports): the first report after the stop may carry
    // the old position and is skipped; the next one moves the marker.
    player.setManualTurnsForTesting(true);
    open();
    ASSERT_TRUE(panel.isPlaying());
    report(6);
    EXPECT_DOUBLE_EQ(marker(), -1);
    report(7);
    EXPECT_DOUBLE_EQ(marker(), 7);
    panel.stop();
    report(8);
    EXPECT_DOUBLE_EQ(marker(), -1);
    EXPECT_TRUE(m_frame->isPositionReportSkip());

    // From the player thread the reports are handed to the window's thread.
    player.setManualTurnsForTesting(false);
    open();
    ASSERT_TRUE(player.hasPlayerThread());
    EXPECT_TRUE(pumpUntil([&] { return marker() >= 0; }));
    EXPECT_FALSE(m_frame->isPositionReportSkip());
    panel.stop();
    pump();
}

TEST_F(CFrameCommandsTest, CloseAfterTheFooterWaitsForTheThumbnailsAndAnAbortKeepsTheWindow) {
    addPictures(3, 4);
    m_frame->setAskBeforeClosing(false);
    wxString title;
    // Runs inside the wait, which dispatches pending events between its short sleeps.
    m_frame->CallAfter([&title] {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* status = dynamic_cast<CMoviediscStatusFrame*>(window)) {
                title = status->GetTitle();
                wxButton* abort = status->getAbortButtonForTesting();
                wxCommandEvent click(wxEVT_BUTTON, abort->GetId());
                click.SetEventObject(abort);
                abort->GetEventHandler()->ProcessEvent(click);
            }
    });
    EXPECT_FALSE(m_frame->Close());
    EXPECT_EQ(title, "Finishing task");
    EXPECT_TRUE(m_frame->IsShown());
    EXPECT_TRUE(m_frame->IsEnabled());

    // Without an abort the close waits until the worker is through, then proceeds. The
    // pictures do not exist: their failure is reported once the window's events run.
    CMessageAnswer answer(wxID_OK);
    EXPECT_TRUE(m_frame->Close());
    EXPECT_EQ(timeline().getItemResolver()->getPendingCount(), 0);
    m_frame = nullptr;
    pump();
}

TEST_F(CFrameCommandsTest, UpdateUiOfTheWindowsControls) {
    auto enabled = [this](const char* name) {
        m_frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        wxWindow* control = m_frame->FindWindow(XRCID(name));
        EXPECT_TRUE(control) << name;
        return control && control->IsEnabled();
    };
    auto stepEnabled = [this] {
        m_frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        return m_frame->FindWindow(6207)->IsEnabled();
    };
    EXPECT_FALSE(enabled("MovieEditorFooterPanel_EncodeButton"));
    EXPECT_FALSE(enabled("MovieDeleteButton"));
    EXPECT_FALSE(stepEnabled());
    EXPECT_TRUE(clipEditor().getEditor()->isLocked());

    addPictures(2, 4);
    timeline().setSelection({timeline().getPicturesAt(1, false).at(0)});
    EXPECT_TRUE(enabled("MovieEditorFooterPanel_EncodeButton"));
    EXPECT_TRUE(enabled("MovieDeleteButton"));
    EXPECT_FALSE(enabled("EditMovieButton"));
    EXPECT_FALSE(stepEnabled());
    EXPECT_FALSE(clipEditor().getEditor()->isLocked());
}

TEST_F(CFrameCommandsTest, SafeZonesOverTheClipEditorLookAsReviewed) {
    getMovieEditorApp()->setDisplaySafeZone(true);
    addPictures(2, 4);
    m_frame->showTime(1, false);
    graphics::components::CView& view = *clipEditor().getEditorWindow();
    view.Refresh();
    view.Update();
    pump();
    const wxRect area = view.GetScreenRect();
    lumi_test::CTempFolder folder;
    const std::string shot = folder.path("safe_zones.png");
    ASSERT_TRUE(lumi_test::grabScreen(area.x, area.y, area.width, area.height, shot));
    getMovieEditorApp()->setDisplaySafeZone(false);
    const std::string reference = std::string(LUMI_MED_DATA_DIR) + "/main_window_safe_zones.png";
    if (getenv("LUMI_WRITE_REFERENCE"))
        std::filesystem::copy_file(shot, reference,
                                   std::filesystem::copy_options::overwrite_existing);
    const long differing = lumi_test::differingPixels(shot, reference, "10%");
    EXPECT_GE(differing, 0) << shot;
    EXPECT_LT(differing, area.width * area.height / 50) << shot;
}

TEST_F(CFrameCommandsTest, PreviewStatusTimer) {
    EXPECT_TRUE(m_frame->previewTimer().IsOneShot());
    addPictures(3, 4);  // three thumbnails wait while the worker is stopped
    send(wxEVT_TIMER, CSlideshowMovieEditorFrame::kPreviewTimerId);
    EXPECT_EQ(m_frame->statusField(0), "Creating previews: 3 items left");
    EXPECT_TRUE(m_frame->previewTimer().IsRunning());
    EXPECT_FALSE(m_frame->previewTimer().IsOneShot());
    EXPECT_EQ(m_frame->previewTimer().GetInterval(), 500);
    timeline().getItemResolver()->cancelAll();
    send(wxEVT_TIMER, CSlideshowMovieEditorFrame::kPreviewTimerId);
    EXPECT_EQ(m_frame->statusField(0), "");
}

TEST_F(CFrameCommandsTest, ProduceMenuAndTargetCommandsEndInTheWizardOrTheReportBox) {
    std::unique_ptr<wxMenu> menu(m_frame->createProduceMenu());
    ASSERT_EQ(3u, menu->GetMenuItemCount());
    const std::vector<std::pair<int, wxString>> expected = {
        {kCmdProduceToFile, "Produce to file"},
        {kCmdBurnDisc, "Burn a disc"},
        {kCmdCreateForVideoPortal, "Create for videoportal"}};
    for (size_t i = 0; i < expected.size(); ++i) {
        const wxMenuItem* item = menu->FindItemByPosition(i);
        EXPECT_EQ(expected[i].first, item->GetId());
        EXPECT_EQ(expected[i].second, item->GetItemLabelText());
        EXPECT_TRUE(item->GetBitmap().IsOk()) << i;
    }

    // Each command reaches the wizard of its target; a cancelled wizard ends it quietly.
    std::vector<int> kinds;
    bool fail = false;
    SProduceServices services;
    services.runWizard = [&](CEncodeWizard& wizard) {
        kinds.push_back(wizard.GetId());
        if (fail)
            throw CError(kAnvilError, "could not cast IDisc to IDataDisc");
        return false;
    };
    bool portalClient = true;
    services.hasPortalClient = [&] { return portalClient; };
    m_frame->setProduceServicesForTesting(services);
    CMessageAnswer answer(wxID_OK);
    for (int id : {kCmdProduceToFile, kCmdCreateForVideoPortal, kCmdBurnDisc})
        send(wxEVT_MENU, id);
    EXPECT_EQ(3u, kinds.size());
    EXPECT_TRUE(answer.messages.empty());
    EXPECT_TRUE(m_frame->IsEnabled());

    // Without a portal client the upload ends before the wizard, saying how to configure one.
    portalClient = false;
    send(wxEVT_MENU, kCmdCreateForVideoPortal);
    EXPECT_EQ(3u, kinds.size());
    ASSERT_EQ(1u, answer.messages.size());
    EXPECT_TRUE(answer.messages[0].StartsWith("No video portal client is configured"))
        << answer.messages[0];
    EXPECT_NE(answer.messages[0].Find("\"med.portal.oauth2.clientsecret\""), wxNOT_FOUND);
    answer.messages.clear();

    fail = true;
    send(wxEVT_MENU, kCmdProduceToFile);
    // The box names the cause; the log keeps the whole error.
    ASSERT_EQ(1u, answer.messages.size());
    EXPECT_EQ("could not cast IDisc to IDataDisc\n\nSend a Problem Report to Tolmerra",
              answer.messages[0]);
    EXPECT_TRUE(m_frame->IsEnabled());
}

}  // namespace
}  // namespace med
