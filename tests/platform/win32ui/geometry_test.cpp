// Geometry and window state: WINDOWPOS rewriting (past the 16-bit limits
// too), the 16-bit limits of the caller's values, placement, visibility
// through parents, hit testing and capture, and the non-client widths of
// AdjustWindowRectEx.
#include "recording_window.h"

namespace win32ui::testing {
namespace {

using CGeometryTest = CWin32uiTest;

LONG widthOf(const RECT& rect) { return rect.right - rect.left; }

// The hook edits two fields of the caller's request, cx from 300 to 123 and y from 20 to 77, and
// leaves x and cy alone, so the result must mix both sources: left 10, top 77, width 123, height
// 200.
TEST_F(CGeometryTest, TheRewrittenWindowPosIsAppliedThenSizeAndMoveFollow) {
    HWND window = createTopLevel(WS_POPUP);
    // lParam points at the structure the move will be carried out from, so writing through it
    // changes the move. The empty optional leaves the message to its usual handling; a value would
    // end it here.
    messageHook() = [](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (message == WM_WINDOWPOSCHANGING) {
            auto* position = reinterpret_cast<WINDOWPOS*>(lParam);
            position->cx = 123;
            position->y = 77;
        }
        return std::nullopt;
    };
    // Creating the window may log messages of its own. Clearing first makes firstLogged below
    // refer to this SetWindowPos call.
    messageLog().clear();
    ASSERT_TRUE(SetWindowPos(window, nullptr, 10, 20, 300, 200, SWP_NOZORDER));
    RECT rect;
    GetWindowRect(window, &rect);
    EXPECT_EQ(10, rect.left);
    EXPECT_EQ(77, rect.top);
    EXPECT_EQ(123, widthOf(rect));
    EXPECT_EQ((std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_SIZE, WM_MOVE}),
              loggedMessages({WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_SIZE, WM_MOVE}));
    // A plain WS_POPUP window has no frame, so its client size and origin equal those of the
    // window. With a caption these two lParams would differ from the rectangle checked above.
    EXPECT_EQ(MAKELPARAM(123, 200), firstLogged(WM_SIZE).lParam);
    EXPECT_EQ(MAKELPARAM(10, 77), firstLogged(WM_MOVE).lParam);
}

TEST_F(CGeometryTest, AProcedureMayRewriteTheWindowPosBeyondThe16BitLimits) {
    HWND parent = createTopLevel(WS_POPUP);
    HWND child = createChild(parent, {0, 0, 10, 10});
    // The caller's 40000 would be cut to 32767 before the procedure sees it, so the hook puts
    // 40000 back. A final width of 40000 therefore shows that the value is not cut again after
    // WM_WINDOWPOSCHANGING.
    messageHook() = [](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (message == WM_WINDOWPOSCHANGING)
            reinterpret_cast<WINDOWPOS*>(lParam)->cx = 40000;
        return std::nullopt;
    };
    SetWindowPos(child, nullptr, 0, 0, 40000, 20, SWP_NOZORDER | SWP_NOMOVE);
    RECT rect;
    GetWindowRect(child, &rect);
    EXPECT_EQ(40000, widthOf(rect));
}

TEST_F(CGeometryTest, CoordinatesAndMousePositionsKeepWin32s16BitLimits) {
    HWND window = createTopLevel(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    // The limits are symmetric: -40000 becomes -32767, not -32768, and a width of 40000 becomes
    // 32767. Position and size are limited separately, which puts the right edge at 0.
    SetWindowPos(window, nullptr, -40000, 0, 40000, 50, SWP_NOZORDER);
    RECT rect;
    GetWindowRect(window, &rect);
    EXPECT_EQ(-32767, rect.left);
    EXPECT_EQ(32767, widthOf(rect));

    // Back at the origin, screen and client coordinates are equal, so the mouse numbers below need
    // no conversion.
    SetWindowPos(window, nullptr, 0, 0, 100, 100, SWP_NOZORDER);
    // The pointer goes far outside the 100 pixel wide window; without capture the move would not
    // be delivered to it.
    SetCapture(window);
    messageLog().clear();
    // 65541 is 65536 + 5, so the low 16 bits that fit into half of lParam hold 5. The 10 fits and
    // comes through unchanged.
    test::moveMouse(POINT{65541, 10});
    dispatchPending();
    ASSERT_EQ((std::vector<UINT>{WM_MOUSEMOVE}), loggedMessages({WM_MOUSEMOVE}));
    const SLogged& move = firstLogged(WM_MOUSEMOVE);
    EXPECT_EQ(5, GET_X_LPARAM(move.lParam)) << "65541 in a 16-bit half";
    EXPECT_EQ(10, GET_Y_LPARAM(move.lParam));
}

TEST_F(CGeometryTest, PlacementRemembersTheNormalRectangleThroughMaximiseAndMinimise) {
    HWND window = createTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 500, 400});
    const RECT normal{100, 100, 500, 400};
    // A failed ASSERT_TRUE in here leaves the lambda, not the test, so the later steps still run;
    // the step text tells which call failed. The normal rectangle is compared with the same
    // constant at each step, because no show state may alter it.
    auto expectPlacement = [&](UINT showCmd, UINT flags, const char* step) {
        WINDOWPLACEMENT placement;
        ASSERT_TRUE(GetWindowPlacement(window, &placement)) << step;
        EXPECT_EQ(showCmd, placement.showCmd) << step;
        EXPECT_EQ(flags, placement.flags) << step;
        EXPECT_EQ(normal.left, placement.rcNormalPosition.left) << step;
        EXPECT_EQ(normal.bottom, placement.rcNormalPosition.bottom) << step;
    };
    messageLog().clear();
    ShowWindow(window, SW_SHOWMAXIMIZED);
    expectPlacement(SW_SHOWMAXIMIZED, 0, "maximised");
    RECT rect;
    GetWindowRect(window, &rect);
    EXPECT_EQ(1920, widthOf(rect)) << "the work area without a host";
    // SW_MINIMIZE is read back as SW_SHOWMINIMIZED. The flags change from 0 to 2 because the
    // window was maximised before, which is what the first restore below depends on.
    ShowWindow(window, SW_MINIMIZE);
    expectPlacement(SW_SHOWMINIMIZED, 2, "minimised from maximised");
    EXPECT_TRUE(IsIconic(window));
    // Two restores are needed: the first undoes the minimising and leads back to maximised, the
    // second leads to the normal rectangle.
    ShowWindow(window, SW_RESTORE);
    EXPECT_TRUE(IsZoomed(window)) << "a minimised maximised window restores maximised";
    ShowWindow(window, SW_RESTORE);
    expectPlacement(SW_SHOWNORMAL, 0, "restored");
    GetWindowRect(window, &rect);
    EXPECT_EQ(normal.right, rect.right);

    // The four ShowWindow calls must give four WM_SIZE messages in this order, with no extra one
    // in between.
    std::vector<WPARAM> sizeKinds;
    for (const SLogged& entry : messageLog())
        if (entry.message == WM_SIZE)
            sizeKinds.push_back(entry.wParam);
    EXPECT_EQ((std::vector<WPARAM>{SIZE_MAXIMIZED, SIZE_MINIMIZED, SIZE_MAXIMIZED, SIZE_RESTORED}),
              sizeKinds);
}

TEST_F(CGeometryTest, HiddenWindowsHideTheirChildrenAndHitTestingSkipsThem) {
    HWND parent = createTopLevel(WS_POPUP | WS_VISIBLE, {0, 0, 200, 200});
    // Both children cover the same rectangle, so the answer at (20, 20) depends on stacking and
    // visibility alone.
    HWND lower = createChild(parent, {10, 10, 60, 60});
    HWND upper = createChild(parent, {10, 10, 60, 60});
    EXPECT_TRUE(IsWindowVisible(upper));
    ShowWindow(parent, SW_HIDE);
    EXPECT_FALSE(IsWindowVisible(upper));
    // IsWindowVisible also asks the ancestors, while the style bit belongs to the window itself.
    // Because the bit survives, showing the parent again brings the child back without a call for
    // it.
    EXPECT_TRUE(GetWindowLongW(upper, GWL_STYLE) & LONG(WS_VISIBLE)) << "its own flag stays";
    ShowWindow(parent, SW_SHOW);

    ShowWindow(upper, SW_HIDE);
    struct SCase {
        POINT point;
        UINT flags;
        HWND expected;
    };
    // At (20, 20) the hidden upper child is still found with CWP_ALL, and skipping invisible
    // windows uncovers the lower one. (100, 100) misses both children and gives the parent itself;
    // (300, 20) lies outside the parent and gives null.
    const SCase cases[] = {
        {{20, 20}, CWP_ALL, upper},
        {{20, 20}, CWP_SKIPINVISIBLE, lower},
        {{100, 100}, CWP_SKIPINVISIBLE, parent},
        {{300, 20}, CWP_SKIPINVISIBLE, nullptr},
    };
    for (const SCase& entry : cases)
        EXPECT_EQ(entry.expected, ChildWindowFromPointEx(parent, entry.point, entry.flags))
            << entry.point.x << "," << entry.point.y << " flags " << entry.flags;
}

TEST_F(CGeometryTest, CaptureGetsMovesOutsideAndLosingItIsReported) {
    HWND parent = createTopLevel(WS_POPUP | WS_VISIBLE, {0, 0, 200, 200});
    HWND first = createChild(parent, {0, 0, 50, 50});
    HWND second = createChild(parent, {100, 100, 150, 150});
    SetCapture(first);
    messageLog().clear();
    // (120, 120) lies inside the second child, so plain hit testing would choose that one. Capture
    // overrides it, and the coordinates stay relative to the first child, which starts at the
    // parent's origin.
    test::moveMouse(POINT{120, 120});
    dispatchPending();
    ASSERT_EQ((std::vector<UINT>{WM_MOUSEMOVE}), loggedMessages({WM_MOUSEMOVE}));
    EXPECT_EQ(first, firstLogged(WM_MOUSEMOVE).window);
    EXPECT_EQ(MAKELPARAM(120, 120), firstLogged(WM_MOUSEMOVE).lParam);

    messageLog().clear();
    // SetCapture returns the previous holder. The loser is told who took the capture through
    // lParam, and a plain release reports 0. No dispatch is needed before reading the log, as both
    // messages are sent directly.
    EXPECT_EQ(first, SetCapture(second));
    EXPECT_TRUE(ReleaseCapture());
    ASSERT_EQ(2u, messageLog().size());
    EXPECT_EQ(first, messageLog()[0].window);
    EXPECT_EQ(WM_CAPTURECHANGED, messageLog()[0].message);
    EXPECT_EQ(reinterpret_cast<LPARAM>(second), messageLog()[0].lParam);
    EXPECT_EQ(second, messageLog()[1].window);
    EXPECT_EQ(0, messageLog()[1].lParam);
    EXPECT_EQ(nullptr, GetCapture());
}

TEST(CAdjustWindowRectTest, NonClientWidthsFollowTheStyles) {
    struct SCase {
        DWORD style;
        DWORD exStyle;
        BOOL menu;
        RECT expected;
    };
    // The rows can be read as sums. A resizable frame takes 4 per side and a caption 19, so the
    // top is -23; a menu adds another 19 at the top, giving -42. A fixed caption frame takes 3, so
    // its top is -22, or -18 with the 15 high tool window caption. A client edge adds 2 per side
    // and a thin border 1.
    const SCase cases[] = {
        {WS_OVERLAPPEDWINDOW, 0, FALSE, {-4, -23, 104, 54}},
        {WS_OVERLAPPEDWINDOW, 0, TRUE, {-4, -42, 104, 54}},
        {WS_POPUP | WS_CAPTION, 0, FALSE, {-3, -22, 103, 53}},
        {WS_POPUP | WS_BORDER, 0, FALSE, {-1, -1, 101, 51}},
        {WS_CHILD, WS_EX_CLIENTEDGE, FALSE, {-2, -2, 102, 52}},
        {WS_POPUP, 0, FALSE, {0, 0, 100, 50}},
        {WS_POPUP | WS_CAPTION, WS_EX_TOOLWINDOW, FALSE, {-3, -18, 103, 53}},
    };
    for (const SCase& entry : cases) {
        // The call changes the rectangle in place, so each row starts from a fresh 100 by 50
        // client area.
        RECT rect{0, 0, 100, 50};
        ASSERT_TRUE(AdjustWindowRectEx(&rect, entry.style, entry.menu, entry.exStyle));
        EXPECT_EQ(entry.expected.left, rect.left) << std::hex << entry.style;
        EXPECT_EQ(entry.expected.top, rect.top) << std::hex << entry.style;
        EXPECT_EQ(entry.expected.right, rect.right) << std::hex << entry.style;
        EXPECT_EQ(entry.expected.bottom, rect.bottom) << std::hex << entry.style;
    }
}

}  // namespace
}  // namespace win32ui::testing
