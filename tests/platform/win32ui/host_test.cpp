// The wx host under Xvfb with a window manager: frames appear, show the
// backing surface, turn real clicks, keys and the close box into messages,
// and follow opacity, shape and foreign children. Outside tools judge what
// the X server has.
#include <string>

#include <wx/button.h>
#include <wx/image.h>

#include "host_fixture.h"
#include "support/screen_grab.h"
#include "support/temp_folder.h"
#include "win32ui_gdi.h"

namespace win32ui::testing {
namespace {

TEST_F(CHostTest, TheFrameShowsTheTitleAndTheBackingSurface) {
    HWND window = CreateWindowExW(0, kRecordingClass, L"Lumi host probe",
                                  WS_OVERLAPPEDWINDOW | WS_VISIBLE, 60, 60, 208, 127, nullptr,
                                  nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, window);
    // waitForFrame gives an empty string when its wait runs out, so this check stops the test
    // before any pixels are compared.
    ASSERT_FALSE(waitForFrame("Lumi host probe").empty());
    dispatchPending();

    SBackingSurface surface;
    ASSERT_TRUE(getBackingSurface(window, &surface));
    wxImage expected(surface.width, surface.height);
    for (int y = 0; y < surface.height; ++y)
        for (int x = 0; x < surface.width; ++x) {
            // Four quadrants: red, green, blue, white.
            static const uint32_t kColours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
            // Each integer division gives 0 for the first half and 1 for the second, since x and y
            // stay below the size. On a 200 by 100 surface the point (150, 20) gives row 0 and
            // column 1, index 1, which is green.
            uint32_t colour = kColours[(y * 2 / surface.height) * 2 + (x * 2 / surface.width)];
            // Rows follow each other without padding, so the index is y times the width plus x.
            // The same colour goes into the expected image, whose channels are taken from the
            // 0xRRGGBB value by shifting.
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
    // -1 stands for "no comparison yet" and for a failed grab, so neither can pass for the 0 that
    // means equal pictures.
    long differing = -1;
    // The returned point is not used: this call waits until the frame has stopped moving, and each
    // attempt below reads the position afresh.
    settledOrigin(client);
    // Drawing reaches the screen some time after presentSurface returns, so grab and comparison
    // are repeated until they match or the wait ends.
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
    // The click lands at (30, 40) in the client area. The child starts at (20, 20), so it must
    // receive the press with its own coordinates (10, 20).
    lumi_test::runTool("xdotool mousemove " + std::to_string(origin.x + 30) + " " +
                       std::to_string(origin.y + 40) + " click 1");
    // The release comes after the press, so once WM_LBUTTONUP is logged WM_LBUTTONDOWN can be
    // looked up.
    ASSERT_TRUE(pumpUntil([] { return loggedMessages({WM_LBUTTONUP}).size() == 1; }));
    EXPECT_EQ(child, firstLogged(WM_LBUTTONDOWN).window);
    EXPECT_EQ(MAKELPARAM(10, 20), firstLogged(WM_LBUTTONDOWN).lParam);

    // Keys go to the window with the focus, not to the one under the pointer, so the child must
    // have it before the tool types.
    SetFocus(child);
    messageLog().clear();
    lumi_test::runTool("xdotool windowactivate --sync " + frame + " key a Escape");
    // Waiting for two key releases ensures that both presses, 'a' and Escape, have arrived before
    // they are collected.
    ASSERT_TRUE(pumpUntil([] { return loggedMessages({WM_KEYUP}).size() >= 2; }));
    std::vector<WPARAM> keys;
    for (const SLogged& entry : messageLog())
        if (entry.message == WM_KEYDOWN && entry.window == child)
            keys.push_back(entry.wParam);
    EXPECT_EQ((std::vector<WPARAM>{'A', WPARAM(VK_ESCAPE)}), keys);

    // The procedure keeps the window: the close box only asks.
    messageHook() = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // Returning 0 marks WM_CLOSE as handled, so the default procedure never sees it and the
        // window survives the first close request.
        if (message == WM_CLOSE)
            return 0;
        return std::nullopt;
    };
    messageLog().clear();
    lumi_test::runTool("wmctrl -c 'Lumi input probe'");
    ASSERT_TRUE(pumpUntil([] { return !loggedMessages({WM_CLOSE}).empty(); }));
    EXPECT_TRUE(IsWindow(window));
    // Without the hook the second close request reaches the default procedure, which destroys the
    // window.
    messageHook() = nullptr;
    lumi_test::runTool("wmctrl -c 'Lumi input probe'");
    EXPECT_TRUE(pumpUntil([&] { return !IsWindow(window); })) << "the default procedure destroys";
}

TEST_F(CHostTest, ASystemMoveLetsTheWindowManagerDragTheFrame) {
    HWND window = CreateWindowExW(0, kRecordingClass, L"Lumi move probe", WS_POPUP | WS_VISIBLE,
                                  120, 120, 200, 120, nullptr, nullptr, nullptr, nullptr);
    ASSERT_FALSE(waitForFrame("Lumi move probe").empty());
    wxWindow* client = wx::getHostWindow(window);
    ASSERT_NE(nullptr, client);
    const wxPoint origin = settledOrigin(client);
    // The window asks for the move from its press, as a caption band does.
    messageHook() = [](HWND target, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message != WM_LBUTTONDOWN)
            return std::nullopt;
        // The move is asked for while the button is still held, which is why the tool below sends
        // mousedown and not a whole click. The window manager then follows the pointer until the
        // button goes up.
        SendMessageW(target, WM_SYSCOMMAND, SC_MOVE | 2, 0);
        return 0;
    };
    messageLog().clear();
    lumi_test::runTool("xdotool mousemove " + std::to_string(origin.x + 20) + " " +
                       std::to_string(origin.y + 20) + " mousedown 1");
    ASSERT_TRUE(pumpUntil([] { return !loggedMessages({WM_SYSCOMMAND}).empty(); }));
    // The loop runs on for a moment so that the request can reach the window manager before the
    // pointer starts to move.
    peru::testing::runMainLoopFor(std::chrono::milliseconds(100));
    // Four steps of (20, 15) add up to (80, 60), the distance the frame must have travelled at the
    // end. The 20 added to both coordinates is where the press took place and cancels out.
    for (int step = 1; step <= 4; ++step)
        lumi_test::runTool("xdotool mousemove " + std::to_string(origin.x + 20 + step * 20) + " " +
                           std::to_string(origin.y + 20 + step * 15));
    lumi_test::runTool("xdotool mouseup 1");
    messageHook() = nullptr;
    // The wait updates this variable at each check, so a failure message shows the last position
    // seen.
    wxPoint moved = origin;
    EXPECT_TRUE(pumpUntil([&] {
        moved = client->GetScreenPosition();
        return moved == origin + wxPoint(80, 60);
    })) << "the frame is at " << moved.x << "," << moved.y << " from " << origin.x << ","
        << origin.y;
}

TEST_F(CHostTest, OpacityShapeAndForeignChildrenReachTheXServer) {
    HWND window = CreateWindowExW(WS_EX_LAYERED, kRecordingClass, L"Lumi shape probe",
                                  WS_POPUP | WS_VISIBLE, 100, 100, 100, 100, nullptr, nullptr,
                                  nullptr, nullptr);
    std::string frame = waitForFrame("Lumi shape probe");
    ASSERT_FALSE(frame.empty());
    ASSERT_TRUE(SetLayeredWindowAttributes(window, 0, 127, LWA_ALPHA));
    std::string opacity;
    // The property appears some time after the call. Until then xprop prints a line without " = ",
    // which serves as the sign to go on waiting.
    pumpUntil([&] {
        opacity = lumi_test::runTool("xprop -id " + frame + " _NET_WM_WINDOW_OPACITY").output;
        return opacity.find(" = ") != std::string::npos;
    });
    // The parsing below needs this check: with " = " absent, find gives npos, and the text handed
    // to stoul would not start at the number.
    ASSERT_NE(std::string::npos, opacity.find(" = ")) << opacity;
    unsigned long value = std::stoul(opacity.substr(opacity.find(" = ") + 3));
    // The property scales opacity to 32 bits, where 0xFFFFFFFF is opaque. Alpha 127 of 255 is
    // about 0.498, and the tolerance leaves room for rounding.
    EXPECT_NEAR(127.0 / 255.0, double(value) / 0xFFFFFFFFu, 0.01);

    HRGN region = CreateRectRgn(0, 0, 50, 50);
    HRGN second = CreateRectRgn(50, 50, 100, 100);
    // The result is written into the first region, so the second can be deleted at once. The first
    // is not deleted here, because under Win32 a successful SetWindowRgn hands the region over to
    // the system.
    CombineRgn(region, region, second, RGN_OR);
    DeleteRgn(second);
    ASSERT_TRUE(SetWindowRgn(window, region, TRUE));
    std::string shape;
    pumpUntil([&] {
        shape = lumi_test::runTool("xwininfo -shape -id " + frame).output;
        return shape.find("Window shape extents") != std::string::npos;
    });
    // xwininfo prints the bounding box of the shape. The squares at (0, 0) and (50, 50), each 50
    // wide, together span 100 by 100.
    EXPECT_NE(std::string::npos, shape.find("Window shape extents:  100x100+0+0")) << shape;

    // The button is a child of the host window, so wxWidgets deletes it along with that window. It
    // ends at (45, 35) and so lies wholly within the first square of the region.
    wxButton* foreign = new wxButton(wx::getHostWindow(window), wxID_ANY, "foreign",
                                     wxPoint(5, 5), wxSize(40, 30));
    EXPECT_TRUE(pumpUntil([&] { return foreign->IsShownOnScreen(); }));
    wxRect inside = wx::getHostWindow(window)->GetScreenRect();
    EXPECT_TRUE(inside.Contains(foreign->GetScreenRect()));
}

}  // namespace
}  // namespace win32ui::testing
