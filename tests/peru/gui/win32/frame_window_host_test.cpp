// Frame windows that the wx host shows, under Xvfb with openbox: a login
// frame with a web view child shows its title and page and answers the
// window manager's close, and a modal frame run from a button handler keeps
// wx timers ticking until it ends.
#include "peru/gui/win32/core_frame_window.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/timer.h>
#include <wx/webview.h>

#include "frame_window_fixture.h"
#include "window_manager_wait.h"
#include "peru/gui/system_exit_action.h"
#include "peru/system.h"
#include "platform/win32ui/wx/host.h"
#include "support/window_manager.h"
#include "support/gui_app.h"
#include "support/main_loop.h"
#include "support/outside_tool.h"
#include "support/temp_folder.h"

namespace peru::gui::win32 {
namespace {

using namespace win32ui;
using testing::CLoggingFrameListener;
using testing::CTestModalFrame;

/// Waits for `done`, checking at most every 100 ms (the checks run tools).
bool waitForState(const std::function<bool()>& done, int seconds = 30) {
    return peru::testing::runMainLoopUntilThrottled(
        [&] {
            wxTheApp->ProcessPendingEvents();
            return done();
        },
        std::chrono::milliseconds(100), std::chrono::seconds(seconds));
}

// Only the output comes back, not the exit status, so callers judge by the text: an empty answer
// to a window search means no such window yet.
std::string runHostTool(const std::string& command) { return lumi_test::runTool(command).output; }

/// The exit action, counting its runs.
class CCountingExitAction : public CSystemExitAction {
public:
    // The base still runs, so the real exit path is taken as well as counted.
    void run() override {
        ++runs;
        CSystemExitAction::run();
    }
    int runs = 0;
};

class CFrameWindowHostTest : public testing::CFrameWindowFixture {
protected:
    // The variables are set before the app starts and so before any web view exists; processes
    // started later inherit them.
    static void SetUpTestSuite() {
        // WebKit without GPU compositing, and without its sandbox as root;
        // for this program only.
        setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 1);
        if (geteuid() == 0)
            setenv("WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS", "1", 1);
        ASSERT_TRUE(lumi_test::startTestApp());
    }
    // The host starts after the base has set up the window system. A failed wait for the window
    // manager is fatal here, which makes the test framework skip the test body but still call
    // TearDown.
    void SetUp() override {
        CFrameWindowFixture::SetUp();
        win32ui::wx::startHost();
        ASSERT_TRUE(testing::waitForWindowManager(windowManager));
    }
    // The reverse of SetUp: the base is torn down while the host still runs, then the host stops.
    // The short run of the main loop lets wx finish deletions it had put off.
    void TearDown() override {
        CFrameWindowFixture::TearDown();
        win32ui::wx::stopHost();
        peru::testing::runMainLoopFor(std::chrono::milliseconds(50));
    }
    /// Dispatches the stand-in's queue while waiting for `done`.
    bool pumpUntil(const std::function<bool()>& done, int seconds = 30) {
        // The queue is emptied before each check, so `done` sees the effect of messages that have
        // just arrived.
        return waitForState(
            [&] {
                pump();
                return done();
            },
            seconds);
    }

    // A member, so each test gets its own, made before SetUp and destroyed after TearDown.
    lumi_test::CWindowManager windowManager;
};

TEST_F(CFrameWindowHostTest, ALoginFrameShowsItsPageAndAnswersTheWindowManagersClose) {
    lumi_test::CTempFolder folder;
    const std::string page = folder.path() + "/page.html";
    // The stream is a temporary and closes at the end of the statement, so the page is complete on
    // disk before the view loads it.
    std::ofstream(page) << "<html><head><title>probe page</title></head>"
                           "<body style='background:#ff0000'></body></html>";

    P<CCountingExitAction> exitAction = newObject<CCountingExitAction>();
    P<CFrameWindow> frame = makeFrame(0, nullptr, exitAction.get());
    frame->setText(String("Lumi login probe"));
    frame->setRect(CRect{100, 100, 640, 480});
    std::vector<std::string> heard;
    frame->addOwnedFrameWindowListener(
        newObject<CLoggingFrameListener>(heard, "first", true).get());
    frame->addOwnedFrameWindowListener(
        newObject<CLoggingFrameListener>(heard, "second", true).get());
    HWND hwnd = hwndOf(frame.get());
    wxWindow* host = win32ui::wx::getHostWindow(hwnd);
    ASSERT_NE(nullptr, host);
    wxWebView* view = wxWebView::New(host, wxID_ANY, "file://" + page);
    ASSERT_NE(nullptr, view);
    // The host window owns the sizer once SetSizer has it, and the view is the host's child, so
    // neither is deleted here. Proportion 1 with wxEXPAND stretches the page over the whole client
    // area, which the pixel check relies on.
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(view, 1, wxEXPAND);
    host->SetSizer(sizer);
    host->Layout();
    frame->setVisible(true);

    std::string id;
    // The pattern is anchored at both ends, so the window's title must be exactly the frame's
    // text.
    ASSERT_TRUE(waitForState([&] {
        id = runHostTool("xdotool search --onlyvisible --name '^Lumi login probe$' | head -n 1");
        return !id.empty();
    })) << "no window titled as the frame";
    // Without the cut, the newline in the tool's output would split the shell commands built from
    // the id.
    id = id.substr(0, id.find('\n'));
    // The page is drawn once the middle of the window turns red.
    const std::string shot = folder.path() + "/shot.png";
    std::string pixel;
    // The page loads in its own time, so each check takes a new picture. This is an EXPECT, so the
    // close is still tested when the page fails to show.
    EXPECT_TRUE(waitForState([&] {
        runHostTool("import -window " + id + " " + shot);
        pixel = runHostTool("convert " + shot + " -format '%[pixel:p{320,200}]' info:");
        // The colour may be printed as a name or as numbers, such as "srgb(255,0,0)".
        return pixel.find("red") != std::string::npos || pixel.find("255,0,0") != std::string::npos;
    })) << "the page did not show: "
        << pixel;

    runHostTool("wmctrl -i -c " + id);
    ASSERT_TRUE(pumpUntil([&] { return !IsWindow(hwnd); })) << "the close was not taken";
    // The listener added last is asked first. Both answer true, and both are asked before either
    // hears that the frame has closed.
    EXPECT_EQ((std::vector<std::string>{"second.closing", "first.closing", "second.closed",
                                        "first.closed"}),
              heard);
    // The count is read after two passes of the system's work, so an action that ran again in the
    // second would show as 2.
    getSystem()->doWork();
    getSystem()->doWork();
    EXPECT_EQ(1, exitAction->runs);
}

TEST_F(CFrameWindowHostTest, AModalLoopFromAButtonKeepsWxTimersTicking) {
    auto* window = new wxFrame(nullptr, wxID_ANY, "modal probe", wxPoint(50, 50), wxSize(300, 200));
    auto* button = new wxButton(window, wxID_ANY, "Run", wxPoint(20, 20), wxSize(120, 60));
    window->Show();
    int ticks = 0;
    // Tells the ways out apart: -1 is a loop that never returned, 4 is the timer's endModal, and 3
    // would be the modal frame's default close result.
    int result = -1;
    bool started = false;
    bool ran = false;
    wxTimer timer;
    P<CTestModalFrame> modal;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        // Tested for equality, so endModal is called once even if more ticks come before the timer
        // stops. Nothing else in the test ends the loop, so it returns only if wx timers fire
        // inside it.
        if (++ticks == 3)
            modal->core->endModal(4);
    });
    button->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) {
        if (started)
            return;
        // Set before the modal loop begins, because a repeated click can reach this handler again
        // while the loop is running.
        started = true;
        modal = newObject<CTestModalFrame>(0, system.get(), nullptr);
        modal->setVisible(true);
        // Started after `modal` is assigned, since the tick handler reaches through it.
        timer.Start(50);
        // Blocks inside the button handler until endModal, so `ran` turns true only after the
        // nested loop has ended.
        result = modal->core->runModal();
        timer.Stop();
        ran = true;
    });
    // The window manager may still move the frame: the click is repeated
    // until the button takes it.
    for (int attempt = 0; attempt < 5 && !started; ++attempt) {
        wxPoint origin(-1, -1);
        int steady = 0;
        ASSERT_TRUE(waitForState([&] {
            wxPoint now = button->GetScreenPosition();
            // Counts checks in a row that find the button shown and unmoved. With x at 50, 60, 60,
            // 60, 60 it goes 0, 0, 1, 2, 3, and the last one settles it.
            steady = button->IsShownOnScreen() && now == origin ? steady + 1 : 0;
            origin = now;
            return steady >= 3;
        }));
        // 30 pixels in from the corner lies well inside the 120 by 60 button.
        runHostTool("xdotool mousemove " + std::to_string(origin.x + 30) + " " +
                    std::to_string(origin.y + 30) + " click 1");
        // The result is ignored on purpose: the loop's own condition decides whether to click
        // again.
        waitForState([&] { return started; }, 5);
    }
    ASSERT_TRUE(started) << "the button took no click";
    ASSERT_TRUE(waitForState([&] { return ran; })) << "the button's loop did not end";
    EXPECT_EQ(4, result);
    EXPECT_GE(ticks, 3);
    modal = nullptr;
    window->Destroy();
}

TEST_F(CFrameWindowHostTest, AnOwnedFrameStaysAboveItsOwner) {
    P<CFrameWindow> owner = makeFrame();
    owner->setText(String("Lumi owner probe"));
    owner->setRect(CRect{50, 50, 400, 300});
    owner->setVisible(true);
    P<CFrameWindow> owned = makeFrame();
    owned->setText(String("Lumi owned probe"));
    owned->setOwner(owner.get());
    owned->setRect(CRect{100, 100, 200, 150});
    owned->setVisible(true);
    std::string ownerId;
    std::string hint;
    // Checks the hint by which a window manager keeps one window above another, not the stacking
    // itself. The hint may come later than the window, so the wait goes on until xprop prints a
    // window id.
    ASSERT_TRUE(waitForState([&] {
        ownerId = runHostTool("xdotool search --onlyvisible --name '^Lumi owner probe$'");
        std::string ownedId =
            runHostTool("xdotool search --onlyvisible --name '^Lumi owned probe$'");
        if (ownerId.empty() || ownedId.empty())
            return false;
        hint =
            runHostTool("xprop -id " + ownedId.substr(0, ownedId.find('\n')) + " WM_TRANSIENT_FOR");
        return hint.find("window id") != std::string::npos;
    })) << hint;
    // xprop names the window in hexadecimal.
    char expected[32];
    // xdotool prints the id in decimal: 10485763 becomes "0xa00003". strtoul stops at the newline
    // by itself.
    std::snprintf(expected, sizeof(expected), "0x%lx", std::strtoul(ownerId.c_str(), nullptr, 10));
    EXPECT_NE(std::string::npos, hint.find(expected)) << hint;
}

}  // namespace
}  // namespace peru::gui::win32
