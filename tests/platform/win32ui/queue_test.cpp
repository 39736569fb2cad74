// One queue serves the platform's message windows and timers and the
// stand-in's windows; WM_PAINT comes when nothing else waits.
#include <atomic>

#include "peru/win32/message_window.h"
#include "peru/win32/window_timer.h"
#include "recording_window.h"

namespace win32ui::testing {
namespace {

using CQueueTest = CWin32uiTest;

// Stands still until a test adds to it, so due times come out as exact numbers. It keeps its value
// from one test to the next, which is why a test that installs it sets it first.
std::atomic<int64_t> g_now{1000};
int64_t injectedNow() { return g_now.load(); }

// The source points at a string literal, so an event owns nothing and copies freely.
struct SQueueEvent {
    const char* source;
    int64_t time;
};

// One object listens to both the message window and the timer, so their events land in one vector
// in the order of dispatch. The vector is borrowed and must outlive the listener's registrations.
class CLoggingListener : public peru::CObject,
                         public peru::win32::CMessageWindow::IMessageListener,
                         public peru::win32::CWindowTimer::ITimerListener {
public:
    explicit CLoggingListener(std::vector<SQueueEvent>* events) : m_events(events) {}
    // Other messages are passed over, so only the WM_USER the test posts counts as an event.
    void onMessage(uint32_t message, WPARAM, LPARAM) override {
        if (message == WM_USER)
            m_events->push_back({"message window", g_now});
    }
    void onTimer(peru::win32::CWindowTimer*) override {
        m_events->push_back({"window timer", g_now});
    }

private:
    std::vector<SQueueEvent>* m_events;
};

// Five events from four sources must come out of a single GetMessageW loop in due order. A source
// with a queue of its own would be missing from the list or would show another time.
TEST_F(CQueueTest, MessageWindowsTimersAndStandInWindowsShareOneLoop) {
    g_now = 1000;
    test::setClock(&injectedNow);
    std::vector<SQueueEvent> events;
    HWND window = createTopLevel(WS_POPUP);
    auto listener = peru::newObject<CLoggingListener>(&events);
    auto messageWindow = peru::newObject<peru::win32::CMessageWindow>(nullptr);
    auto timer = peru::newObject<peru::win32::CWindowTimer>(nullptr, 100);
    messageWindow->addMessageListener(listener.get());
    timer->addTimerListener(listener.get());
    // Started at 1000 with a period of 100, this timer is first due at 1100. The 50 ms timer set
    // next is due at 1050 and again at 1100, so both fall due together once.
    timer->start();
    ASSERT_EQ(1u, SetTimer(window, 1, 50, nullptr));
    messageWindow->postMessage(WM_USER, 0, 0);
    PostMessageW(window, WM_USER, 0, 0);
    // Returning nullopt lets the default procedure answer as usual, so the hook only watches. It
    // holds references to locals of this test; TearDown clears it before the reset, so it is not
    // called for messages sent later.
    messageHook() = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_USER)
            events.push_back({"stand-in", g_now});
        if (message == WM_TIMER)
            events.push_back({"stand-in timer", g_now});
        return std::nullopt;
    };

    MSG message;
    int ticks = 0;
    for (;;) {
        // Time moves only while the loop would wait.
        while (!PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE))
            g_now += 25;
        // GetMessageW gives zero for WM_QUIT but still fills in the message, which is how the exit
        // code 7 can be read after the loop.
        if (!GetMessageW(&message, nullptr, 0, 0))
            break;
        DispatchMessageW(&message);
        // Ticks of both timers count: 1050, then two at 1100, make three. Quitting there keeps a
        // further tick at 1150 out of the list.
        if (message.message == WM_TIMER && ++ticks == 3)
            PostQuitMessage(7);
    }
    EXPECT_EQ(WM_QUIT, message.message);
    EXPECT_EQ(7u, message.wParam);
    KillTimer(window, 1);
    // The timer is stopped and the listener taken off while the vector it writes to still exists.
    timer->stop();
    timer->removeTimerListener(listener.get());
    messageWindow->removeMessageListener(listener.get());

    std::vector<std::string> sources;
    for (const SQueueEvent& event : events)
        sources.push_back(std::string(event.source) + "@" + std::to_string(event.time));
    EXPECT_EQ((std::vector<std::string>{"message window@1000", "stand-in@1000",
                                        "stand-in timer@1050", "window timer@1100",
                                        "stand-in timer@1100"}),
              sources);
}

// The timer is made due before the paint and the message are asked for, so the expected order can
// only come from the queue's priorities and not from the order of arrival.
TEST_F(CQueueTest, PaintComesAfterPostedMessagesAndBeforeTimersOnce) {
    g_now = 5000;
    test::setClock(&injectedNow);
    HWND window = createTopLevel(WS_POPUP | WS_VISIBLE, {0, 0, 40, 30});
    HWND hidden = createTopLevel(WS_POPUP, {0, 0, 40, 30});
    // Takes the messages and the first paint of the new windows off the queue, so that the one
    // WM_PAINT counted below comes from InvalidateRect.
    dispatchPending();
    SetTimer(window, 3, 10, nullptr);
    // 20 ms cover two periods of the 10 ms timer, yet one WM_TIMER is expected: missed periods do
    // not pile up. As the clock then stands still, the timer is not due again and dispatchPending
    // comes to an end.
    g_now += 20;
    InvalidateRect(window, nullptr, FALSE);
    InvalidateRect(hidden, nullptr, FALSE);
    PostMessageW(window, WM_USER, 0, 0);
    messageLog().clear();
    dispatchPending();
    EXPECT_EQ((std::vector<UINT>{WM_USER, WM_PAINT, WM_TIMER}),
              loggedMessages({WM_USER, WM_PAINT, WM_TIMER}));
    EXPECT_TRUE(loggedMessages({WM_PAINT}, hidden).empty()) << "hidden windows do not paint";
    KillTimer(window, 3);
}

TEST_F(CQueueTest, EraseFillsTheBackingSurfaceWithTheClassColour) {
    HWND window = createTopLevel(WS_POPUP | WS_VISIBLE, {0, 0, 40, 30});
    HWND child = createChild(window, {10, 10, 20, 20});
    SBackingSurface surface;
    ASSERT_TRUE(getBackingSurface(window, &surface));
    ASSERT_EQ(40, surface.width);
    ASSERT_EQ(30, surface.height);
    EXPECT_FALSE(getBackingSurface(child, &surface)) << "children draw into their top level";
    // Fetched again because the refused call for the child was handed the same structure.
    getBackingSurface(window, &surface);
    // Zeroes every pixel, so a colour found later must come from the erase under test.
    std::fill_n(surface.pixels, 40 * 30, 0u);
    InvalidateRect(child, nullptr, TRUE);
    RECT update;
    // The last argument asks for the pending erase to be done within this call, so no dispatch is
    // needed before the pixels are read. The rectangle is in the child's own coordinates: it spans
    // 10 to 20 in the parent, hence a right edge of 10.
    EXPECT_TRUE(GetUpdateRect(child, &update, TRUE));
    EXPECT_EQ(10, update.right);
    // COLOR_BTNFACE as BGRA, alpha left 0 as GDI leaves it.
    EXPECT_EQ(0x00D4D0C8u, surface.pixels[15 * 40 + 15]);
    // Pixel (5, 5) lies outside the child, so erasing the child must leave it alone, while (15,
    // 15) above lies within it.
    EXPECT_EQ(0u, surface.pixels[5 * 40 + 5]);
}

TEST_F(CQueueTest, InjectedInputBecomesWin32Messages) {
    g_now = 100;
    test::setClock(&injectedNow);
    HWND window = createTopLevel(WS_POPUP | WS_VISIBLE, {0, 0, 200, 200});
    HWND child = createChild(window, {50, 50, 150, 150});
    HWND disabled = createChild(window, {160, 160, 190, 190});
    EnableWindow(disabled, FALSE);
    dispatchPending();
    messageLog().clear();

    // The top level sits at the screen's origin and the child at (50, 50), so this point reaches
    // the child as (10, 20), the lParam checked below.
    test::moveMouse(POINT{60, 70});
    test::pressButton(test::EMouseButton::left, true);
    test::pressButton(test::EMouseButton::left, false);
    // 100 ms after the first click is soon enough for a double click, and the class has
    // CS_DBLCLKS, without which the second press would be a plain WM_LBUTTONDOWN.
    g_now += 100;
    test::pressButton(test::EMouseButton::left, true);  // a double click
    test::pressButton(test::EMouseButton::left, false);
    g_now += 600;
    test::pressButton(test::EMouseButton::left, true);  // too late for one
    test::pressButton(test::EMouseButton::left, false);
    test::moveMouse(POINT{170, 170});  // over the disabled child: its parent
    dispatchPending();
    std::vector<std::pair<HWND, UINT>> mouse;
    // The message numbers from WM_MOUSEMOVE to WM_LBUTTONDBLCLK follow one another, so this range
    // holds just move, left down, left up and left double click.
    for (const SLogged& entry : messageLog())
        if (entry.message >= WM_MOUSEMOVE && entry.message <= WM_LBUTTONDBLCLK)
            mouse.emplace_back(entry.window, entry.message);
    EXPECT_EQ((std::vector<std::pair<HWND, UINT>>{
                  {child, WM_MOUSEMOVE}, {child, WM_LBUTTONDOWN}, {child, WM_LBUTTONUP},
                  {child, WM_LBUTTONDBLCLK}, {child, WM_LBUTTONUP}, {child, WM_LBUTTONDOWN},
                  {child, WM_LBUTTONUP}, {window, WM_MOUSEMOVE}}),
              mouse);
    EXPECT_EQ(MAKELPARAM(10, 20), firstLogged(WM_LBUTTONDOWN).lParam);
    EXPECT_EQ(MK_LBUTTON, firstLogged(WM_LBUTTONDOWN).wParam);

    messageLog().clear();
    // Keyboard messages go to the window with the focus, so the child needs it before the first
    // key.
    SetFocus(child);
    test::pressKey(VK_SHIFT, true);
    // A negative state means the key is down. It is read before anything is dispatched, so the
    // state has to follow the injected key at once.
    EXPECT_LT(GetKeyState(VK_SHIFT), 0);
    test::pressKey('A', true);
    test::pressKey('A', true, 3);
    test::pressKey('A', false);
    test::pressKey(VK_SHIFT, false);
    EXPECT_GE(GetKeyState(VK_SHIFT), 0);
    dispatchPending();
    std::vector<LPARAM> keyFlags;
    for (const SLogged& entry : messageLog())
        if (entry.window == child && entry.wParam == 'A' &&
            (entry.message == WM_KEYDOWN || entry.message == WM_KEYUP))
            keyFlags.push_back(entry.lParam);
    // The low 16 bits hold the repeat count, bit 30 says the key was down before and bit 31 that
    // it is being released. So the first press gives 1, the held key 3 with bit 30, and the
    // release 1 with both bits.
    EXPECT_EQ((std::vector<LPARAM>{1, LPARAM(3 | (1u << 30)), LPARAM(1u | (3u << 30))}), keyFlags);
}

TEST_F(CQueueTest, TrackingReportsTheMouseLeavingOnce) {
    HWND window = createTopLevel(WS_POPUP | WS_VISIBLE, {0, 0, 200, 200});
    HWND child = createChild(window, {50, 50, 150, 150});
    test::moveMouse(POINT{60, 60});
    TRACKMOUSEEVENT track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = child;
    ASSERT_TRUE(TrackMouseEvent(&track));
    messageLog().clear();
    // Still inside the child, so nothing is reported yet. The next move to (10, 10) leaves it and
    // uses up the request; coming back to (60, 60) must not add a second report.
    test::moveMouse(POINT{70, 70});
    test::moveMouse(POINT{10, 10});
    test::moveMouse(POINT{60, 60});
    dispatchPending();
    EXPECT_EQ((std::vector<UINT>{WM_MOUSELEAVE}), loggedMessages({WM_MOUSELEAVE}, child));
}

}  // namespace
}  // namespace win32ui::testing
