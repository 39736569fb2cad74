// A Win32 message loop run inside a wx handler keeps GTK, wx timers and
// GLib sources going, sees messages posted from other threads in its own
// filter, and ends on a posted quit.
#include <chrono>
#include <thread>

#include <glib.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include "recording_window.h"
#include "support/gui_app.h"
#include "support/main_loop.h"

namespace win32ui::testing {
namespace {

class CNestedLoopTest : public CWin32uiTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(lumi_test::startTestApp()); }
};

TEST_F(CNestedLoopTest, AGetMessageLoopInsideAHandlerKeepsTheToolkitRunning) {
    HWND window = createTopLevel(WS_POPUP);
    int wxTicks = 0;
    int glibTicks = 0;
    int paints = 0;
    bool filterSawPost = false;
    bool loopEnded = false;
    int exitCode = -1;

    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { ++wxTicks; });
    guint glibSource = g_timeout_add(
        5, [](gpointer ticks) -> gboolean { return ++*static_cast<int*>(ticks), G_SOURCE_CONTINUE; },
        &glibTicks);
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "nested");
    frame->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        ++paints;
        event.Skip();
    });

    std::thread poster;
    wxTheApp->CallAfter([&] {
        // From here on only the Win32 loop runs: what else happens comes
        // through its GLib iterations.
        timer.Start(5);
        frame->Show();
        poster = std::thread([window] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            PostMessageW(window, WM_USER + 7, 0, 0);
        });
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0)) {
            if (message.hwnd == window && message.message == WM_USER + 7) {
                filterSawPost = wxTicks > 0 && glibTicks > 0 && paints > 0;
                PostQuitMessage(5);
                continue;  // consumed by the filter
            }
            DispatchMessageW(&message);
        }
        exitCode = int(message.wParam);
        loopEnded = true;
    });
    ASSERT_TRUE(peru::testing::runMainLoopUntil(
        [&] {
            wxTheApp->ProcessPendingEvents();
            return loopEnded;
        },
        std::chrono::seconds(20)));
    poster.join();
    timer.Stop();
    g_source_remove(glibSource);
    frame->Destroy();
    EXPECT_TRUE(filterSawPost) << "wx ticks " << wxTicks << ", GLib ticks " << glibTicks
                               << ", paints " << paints;
    EXPECT_EQ(5, exitCode);
    EXPECT_TRUE(loggedMessages({WM_USER + 7}).empty()) << "the filter consumed it";
}

}  // namespace
}  // namespace win32ui::testing
