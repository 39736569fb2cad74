// The wx host under Xvfb with a window manager: frames appear, show the
// backing surface, turn real clicks, keys and the close box into messages,
// and follow opacity, shape and foreign children. Outside tools judge what
// the X server has.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include <wx/button.h>
#include <wx/image.h>

#include "platform/win32ui/wx/host.h"
#include "recording_window.h"
#include "support/gui_app.h"
#include "support/main_loop.h"
#include "support/outside_tool.h"
#include "support/screen_grab.h"
#include "support/temp_folder.h"
#include "win32ui_gdi.h"

namespace win32ui::testing {
namespace {

/// Runs the toolkit until `done`, asking it at most every 50 ms: the checks
/// start outside tools, and a check that is always due would keep GTK's
/// lower-priority drawing from ever running.
bool pumpUntil(const std::function<bool()>& done, int seconds = 10) {
    auto nextCheck = std::chrono::steady_clock::now();
    bool answer = false;
    peru::testing::runMainLoopUntil(
        [&] {
            wxTheApp->ProcessPendingEvents();
            if (std::chrono::steady_clock::now() < nextCheck)
                return false;
            answer = done();
            nextCheck = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
            return answer;
        },
        std::chrono::seconds(seconds));
    return answer;
}

std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

class CHostTest : public CWin32uiTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(lumi_test::startTestApp());
        wxInitAllImageHandlers();
        // A window manager, for the close box, activation and opacity.
        s_windowManager = fork();
        if (s_windowManager == 0) {
            execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
            _exit(127);
        }
        ASSERT_TRUE(pumpUntil([] { return lumi_test::runTool("wmctrl -m >/dev/null 2>&1").exitCode == 0; }));
    }
    static void TearDownTestSuite() {
        if (s_windowManager > 0) {
            kill(s_windowManager, SIGTERM);
            waitpid(s_windowManager, nullptr, 0);
        }
    }
    void SetUp() override {
        CWin32uiTest::SetUp();
        wx::startHost();
    }
    void TearDown() override {
        CWin32uiTest::TearDown();
        wx::stopHost();
        peru::testing::runMainLoopFor(std::chrono::milliseconds(50));
    }

    /// The X window of a frame by its title, once it is mapped.
    std::string waitForFrame(const std::string& title) {
        std::string id;
        pumpUntil([&] {
            id = trimmed(lumi_test::runTool("xdotool search --onlyvisible --name '^" + title +
                                            "$' 2>/dev/null | head -1")
                             .output);
            return !id.empty();
        });
        return id;
    }

    /// Where the client panel lies on the screen once the window manager has
    /// stopped placing the frame (the same answer three checks running).
    wxPoint settledOrigin(wxWindow* client) {
        wxPoint last(-1, -1);
        int same = 0;
        pumpUntil([&] {
            wxPoint now = client->GetScreenPosition();
            same = client->IsShownOnScreen() && now == last ? same + 1 : 0;
            last = now;
            return same >= 3;
        });
        return last;
    }

    static pid_t s_windowManager;
};

pid_t CHostTest::s_windowManager = -1;

TEST_F(CHostTest, TheFrameShowsTheTitleAndTheBackingSurface) {
    HWND window = CreateWindowExW(0, kRecordingClass, L"Lumi host probe",
                                  WS_OVERLAPPEDWINDOW | WS_VISIBLE, 60, 60, 208, 127, nullptr,
                                  nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, window);
    ASSERT_FALSE(waitForFrame("Lumi host probe").empty());
    dispatchPending();

    SBackingSurface surface;
    ASSERT_TRUE(getBackingSurface(window, &surface));
    wxImage expected(surface.width, surface.height);
    for (int y = 0; y < surface.height; ++y)
        for (int x = 0; x < surface.width; ++x) {
            // Four quadrants: red, green, blue, white.
            static const uint32_t kColours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
            uint32_t colour = kColours[(y * 2 / surface.height) * 2 + (x * 2 / surface.width)];
            surface.pixels[y * surface.width + x] = colour;
            expected.SetRGB(x, y, (colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
        }
    presentSurface(window, nullptr);
    lumi_test::CTempFolder folder;
    std::string expectedPath = folder.path() + "/expected.png";
    std::string shownPath = folder.path() + "/shown.png";
    ASSERT_TRUE(expected.SaveFile(expectedPath, wxBITMAP_TYPE_PNG));
    wxWindow* client = wx::getHostWindow(window);
    ASSERT_NE(nullptr, client);
    long differing = -1;
    settledOrigin(client);
    pumpUntil([&] {
        wxPoint origin = client->GetScreenPosition();
        differing = lumi_test::grabScreen(origin.x, origin.y, surface.width, surface.height,
                                          shownPath)
                        ? lumi_test::differingPixels(expectedPath, shownPath)
                        : -1;
        return differing == 0;
    });
    EXPECT_EQ(0, differing);
}

TEST_F(CHostTest, ClicksKeysAndTheCloseBoxBecomeMessages) {
    HWND window = CreateWindowExW(0, kRecordingClass, L"Lumi input probe",
                                  WS_OVERLAPPEDWINDOW | WS_VISIBLE, 80, 80, 300, 200, nullptr,
                                  nullptr, nullptr, nullptr);
    HWND child = createChild(window, {20, 20, 120, 80});
    std::string frame = waitForFrame("Lumi input probe");
    ASSERT_FALSE(frame.empty());
    wxWindow* client = wx::getHostWindow(window);
    wxPoint origin = settledOrigin(client);
    messageLog().clear();
    lumi_test::runTool("xdotool mousemove " + std::to_string(origin.x + 30) + " " +
                       std::to_string(origin.y + 40) + " click 1");
    ASSERT_TRUE(pumpUntil([] { return loggedMessages({WM_LBUTTONUP}).size() == 1; }));
    EXPECT_EQ(child, firstLogged(WM_LBUTTONDOWN).window);
    EXPECT_EQ(MAKELPARAM(10, 20), firstLogged(WM_LBUTTONDOWN).lParam);

    SetFocus(child);
    messageLog().clear();
    lumi_test::runTool("xdotool windowactivate --sync " + frame + " key a Escape");
    ASSERT_TRUE(pumpUntil([] { return loggedMessages({WM_KEYUP}).size() >= 2; }));
    std::vector<WPARAM> keys;
    for (const SLogged& entry : messageLog())
        if (entry.message == WM_KEYDOWN && entry.window == child)
            keys.push_back(entry.wParam);
    EXPECT_EQ((std::vector<WPARAM>{'A', WPARAM(VK_ESCAPE)}), keys);

    // The procedure keeps the window: the close box only asks.
    messageHook() = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_CLOSE)
            return 0;
        return std::nullopt;
    };
    messageLog().clear();
    lumi_test::runTool("wmctrl -c 'Lumi input probe'");
    ASSERT_TRUE(pumpUntil([] { return !loggedMessages({WM_CLOSE}).empty(); }));
    EXPECT_TRUE(IsWindow(window));
    messageHook() = nullptr;
    lumi_test::runTool("wmctrl -c 'Lumi input probe'");
    EXPECT_TRUE(pumpUntil([&] { return !IsWindow(window); })) << "the default procedure destroys";
}

TEST_F(CHostTest, OpacityShapeAndForeignChildrenReachTheXServer) {
    HWND window = CreateWindowExW(WS_EX_LAYERED, kRecordingClass, L"Lumi shape probe",
                                  WS_POPUP | WS_VISIBLE, 100, 100, 100, 100, nullptr, nullptr,
                                  nullptr, nullptr);
    std::string frame = waitForFrame("Lumi shape probe");
    ASSERT_FALSE(frame.empty());
    ASSERT_TRUE(SetLayeredWindowAttributes(window, 0, 127, LWA_ALPHA));
    std::string opacity;
    pumpUntil([&] {
        opacity = lumi_test::runTool("xprop -id " + frame + " _NET_WM_WINDOW_OPACITY").output;
        return opacity.find(" = ") != std::string::npos;
    });
    ASSERT_NE(std::string::npos, opacity.find(" = ")) << opacity;
    unsigned long value = std::stoul(opacity.substr(opacity.find(" = ") + 3));
    EXPECT_NEAR(127.0 / 255.0, double(value) / 0xFFFFFFFFu, 0.01);

    HRGN region = CreateRectRgn(0, 0, 50, 50);
    HRGN second = CreateRectRgn(50, 50, 100, 100);
    CombineRgn(region, region, second, RGN_OR);
    DeleteRgn(second);
    ASSERT_TRUE(SetWindowRgn(window, region, TRUE));
    std::string shape;
    pumpUntil([&] {
        shape = lumi_test::runTool("xwininfo -shape -id " + frame).output;
        return shape.find("Window shape extents") != std::string::npos;
    });
    EXPECT_NE(std::string::npos, shape.find("Window shape extents:  100x100+0+0")) << shape;

    wxButton* foreign = new wxButton(wx::getHostWindow(window), wxID_ANY, "foreign",
                                     wxPoint(5, 5), wxSize(40, 30));
    EXPECT_TRUE(pumpUntil([&] { return foreign->IsShownOnScreen(); }));
    wxRect inside = wx::getHostWindow(window)->GetScreenRect();
    EXPECT_TRUE(inside.Contains(foreign->GetScreenRect()));
}

}  // namespace
}  // namespace win32ui::testing
