// The scroll panel's page, steps, ranges and bars, its scroll and wheel
// messages and its size requests, on the stand-in's scroll bars.
#include "peru/gui/win32/core_scroll_panel.h"

#include <string>

#include <gtest/gtest.h>

#include "core_window_fixture.h"
#include "peru/gui/win32/core_scroll_sub_panels.h"
#include "peru/object_error.h"
#include "value_control_owners.h"
#include "win32ui_value_controls.h"

namespace peru::gui::win32::testing {
namespace {

using namespace win32ui;

// Runs the core scroll panel against an owner that supplies the policy, step fractions and
// position, and records each position the core sets. The fixture gives the panel a parent, sizes
// the content and lets the core work out its bars. Tests then change the owner's fields or send
// window messages, and read the result from the position, the log or the window itself. In the
// policy, 1 allows the horizontal bar and 2 the vertical one, so 3 allows both.
class CTestScrollPanel : public TControlOwner<CCoreScrollPanel>, public virtual IScrollPanel {
public:
    int32_t policy = 3;
    double horizontalFraction = 0.1;
    double verticalFraction = 0.1;
    bool wheel = true;
    CPoint position{0, 0};
    P<CFakePanel> content = newObject<CFakePanel>();
    P<CFakePanel> top = newObject<CFakePanel>();

    int32_t getScrollbarPolicy() override { return policy; }
    double getVerticalStepFraction() override { return verticalFraction; }
    double getHorizontalStepFraction() override { return horizontalFraction; }
    bool isWheelScrollingEnabled() override { return wheel; }
    void setScrollPosition(const CPoint& to) override {
        log.push_back("setScrollPosition " + std::to_string(to.x) + "," + std::to_string(to.y));
        position = to;
    }
    CPoint getScrollPosition() override { return position; }
    P<ILayoutItem> getContentPanel() override { return content; }
    P<ILayoutItem> getTopPanel() override { return top; }
};

class CCoreScrollPanelTest : public CCoreWindowFixture {
protected:
    /// A realised panel of `outer` size over content of `content` size.
    P<CTestScrollPanel> makePanel(int32_t policy, CSize outer, CSize content, CSize top = {0, 0}) {
        // Kept in the fixture, so the parent window outlives this call. The core is used only
        // after addChildWindow, and the sizes are set before updateScrollbars, which works from
        // them.
        parent = makeTopLevel();
        P<CTestScrollPanel> panel = newObject<CTestScrollPanel>();
        panel->policy = policy;
        panel->content->setSize(content);
        panel->top->setSize(top);
        parent->addChildWindow(panel.get(), nullptr);
        panel->core()->setSize(outer);
        panel->core()->updateScrollbars();
        // Drops what the setup logged, so a test sees only the calls it causes itself.
        panel->log.clear();
        return panel;
    }
    // Reads the bars from the window's style, which shows what the window really has rather than
    // what the core reports.
    static DWORD scrollBits(CTestScrollPanel* panel) {
        return DWORD(GetWindowLongW(panel->core()->getHWND(), GWL_STYLE)) &
               (WS_HSCROLL | WS_VSCROLL);
    }

    P<CTestWindow> parent;
};

TEST_F(CCoreScrollPanelTest, ContentWithinThePageHidesBothBarsAndPullsThePositionBack) {
    P<CTestScrollPanel> panel = makePanel(3, {200, 200}, {100, 100});
    // Written straight to the field, so it leaves no log entry; the one entry expected below is
    // the core's own correction. With 100 of content in a page of 200 the maximum is 0 both ways.
    panel->position = CPoint{30, 40};
    panel->core()->updateScrollbars();
    EXPECT_EQ(scrollBits(panel.get()), 0u);
    EXPECT_EQ(panel->core()->getMaxScrollX(), 0);
    EXPECT_EQ(panel->core()->getMaxScrollY(), 0);
    EXPECT_EQ(panel->log, std::vector<std::string>{"setScrollPosition 0,0"});
}

TEST_F(CCoreScrollPanelTest, AVerticalBarNeededOnlyUnderTheHorizontalOneComesInTheSecondPass) {
    // 190 fits into 200, but not into the 184 the horizontal bar leaves.
    P<CTestScrollPanel> panel = makePanel(3, {200, 200}, {250, 190});
    // First pass: 250 is wider than 200, so the horizontal bar comes and leaves a height of 184.
    // Second pass: 190 no longer fits, so the vertical bar comes too and narrows the page.
    CSize page = panel->core()->getPageSize();
    EXPECT_EQ(page.width, 200 - GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_EQ(page.height, 200 - GetSystemMetrics(SM_CYHSCROLL));
    EXPECT_EQ(scrollBits(panel.get()), WS_HSCROLL | WS_VSCROLL);
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    ASSERT_TRUE(GetScrollInfo(panel->core()->getHWND(), SB_VERT, &info));
    // The range ends at the full content height, not at the furthest scroll position, which is 190
    // less the page.
    EXPECT_EQ(info.nMax, 190);
    EXPECT_EQ(info.nPage, UINT(page.height));
    // The client area gives up the bars' room.
    EXPECT_EQ(panel->core()->getClientRect().width, page.width);
    // Without the policy's horizontal bar the content fits in height.
    panel->core()->setScrollbarPolicy(2);
    // With the full 200 back, 190 fits again.
    EXPECT_EQ(panel->core()->getPageSize().height, 200);
}

TEST_F(CCoreScrollPanelTest, PageStepsAreFourFifthsAndLineStepsAtLeastOne) {
    struct SCase {
        int32_t pageWidth;
        int32_t lineStep;
        int32_t pageStep;
    } cases[] = {{0, 1, 0}, {7, 1, 5}, {150, 15, 120}};
    for (const SCase& entry : cases) {
        // Policy 0 allows no bars, so the page is as wide as the panel.
        P<CTestScrollPanel> panel = makePanel(0, {entry.pageWidth, 50}, {0, 0});
        EXPECT_EQ(panel->core()->getLineStepX(), entry.lineStep) << entry.pageWidth;
        EXPECT_EQ(panel->core()->getPageStepX(), entry.pageStep) << entry.pageWidth;
        TearDown();  // a fresh stand-in for the next case
        SetUp();
    }
}

TEST_F(CCoreScrollPanelTest, BarClicksAndThumbDragsMoveTheOwnerWithinTheRange) {
    // Page 100 high of 1000: the bar's last thumb position (901) is one
    // beyond the panel's maximum of 900.
    P<CTestScrollPanel> panel = makePanel(2, {100, 100}, {50, 1000});
    HWND hwnd = panel->core()->getHWND();
    ASSERT_EQ(panel->core()->getMaxScrollY(), 900);
    // Far past the end on purpose: the bar stops the thumb at 901 and the panel must cut that to
    // 900.
    test::dragScrollThumb(hwnd, SB_VERT, 5000);
    EXPECT_EQ(panel->position.y, 900);
    test::clickScrollBar(hwnd, SB_VERT, SB_PAGEUP);
    EXPECT_EQ(panel->position.y, 900 - 80);
    // Less than one line step of 10 from the top, so a plain subtraction would give -5; the
    // position has to stop at 0.
    panel->position = CPoint{0, 5};
    test::clickScrollBar(hwnd, SB_VERT, SB_LINEUP);
    EXPECT_EQ(panel->position.y, 0);
    // SB_ENDSCROLL leaves the position as it is, and the horizontal
    // position never moves on a vertical bar.
    EXPECT_EQ(panel->log.back(), "setScrollPosition 0,0");
}

TEST_F(CCoreScrollPanelTest, TheWheelScrollsByItsShareOfALineStep) {
    P<CTestScrollPanel> panel = makePanel(2, {100, 150}, {50, 1000});
    ASSERT_EQ(panel->core()->getLineStepY(), 15);
    HWND hwnd = panel->core()->getHWND();
    struct SCase {
        int delta;
        int32_t expected;
    } cases[] = {{120, 85}, {60, 93}, {-120, 115}};
    for (const SCase& entry : cases) {
        // Reset for each case, so the moves do not add up.
        panel->position = CPoint{0, 100};
        // The delta travels as a signed 16-bit number in the high word. Going through uint16_t
        // keeps the sign of -120 from spreading into the bits above it.
        SendMessageW(hwnd, WM_MOUSEWHEEL, WPARAM(uint16_t(int16_t(entry.delta))) << 16, 0);
        EXPECT_EQ(panel->position.y, entry.expected) << entry.delta;
    }
}

void countWheel(void* argument, IBase*) { ++*static_cast<int*>(argument); }

TEST_F(CCoreScrollPanelTest, WithoutWheelScrollingTheWheelEventStillFires) {
    P<CTestScrollPanel> panel = makePanel(2, {100, 150}, {50, 1000});
    // Switches off the core's setting only; the owner's isWheelScrollingEnabled still answers
    // true.
    panel->core()->setWheelScrollingEnabled(false);
    int wheelEvents = 0;
    auto* node = new SCallbackNode;
    node->function = countWheel;
    node->argument = &wheelEvents;
    panel->getListeners().mouseWheelCallbacks() = node;
    panel->position = CPoint{0, 100};
    SendMessageW(panel->core()->getHWND(), WM_MOUSEWHEEL, WPARAM(120) << 16, 0);
    EXPECT_EQ(wheelEvents, 1);
    EXPECT_EQ(panel->position.y, 100);
    // An empty log shows that the owner was not even told to set the position it already had.
    EXPECT_TRUE(panel->log.empty());
}

TEST_F(CCoreScrollPanelTest, SizeRequestsLeaveRoomForTheBars) {
    P<CTestScrollPanel> panel = makePanel(2, {100, 100}, {50, 50});
    panel->content->requests[2] = SLayoutSize{-1, -1, true, true};
    panel->top->requests[2] = SLayoutSize{100, 40, true, true};
    SLayoutSize maximum = panel->core()->computeSizeRequest(2);
    // The width is the larger of the two and the heights add up: max(-1, 100) is 100 and -1 + 40
    // is 39. Kind 1 below works alike: max(80, 90) is 90 and 60 + 10 is 70.
    EXPECT_EQ(maximum, (SLayoutSize{100, 39, true, true}));
    panel->content->requests[1] = SLayoutSize{80, 60, true, true};
    panel->top->requests[1] = SLayoutSize{90, 10, true, true};
    // Kind 1 ignores the policy; kind 0 with a vertical bar adds its width.
    EXPECT_EQ(panel->core()->computeSizeRequest(1), (SLayoutSize{90, 70, true, true}));
    panel->content->requests[0] = SLayoutSize{80, 60, true, true};
    panel->top->requests[0] = SLayoutSize{90, 10, true, true};
    // The content's height of 60 does not count here: the top panel's 10 is joined by twice
    // SM_CYVSCROLL instead. The width is the larger request, 90, plus the vertical bar.
    EXPECT_EQ(panel->core()->computeSizeRequest(0),
              (SLayoutSize{90 + GetSystemMetrics(SM_CXVSCROLL),
                           10 + 2 * GetSystemMetrics(SM_CYVSCROLL), true, true}));
    panel->core()->setScrollbarPolicy(3);
    // Once a horizontal bar is allowed, the requested widths drop out in the same way, and twice
    // SM_CXHSCROLL takes their place.
    EXPECT_EQ(panel->core()->computeSizeRequest(0).width,
              2 * GetSystemMetrics(SM_CXHSCROLL) + GetSystemMetrics(SM_CXVSCROLL));
}

TEST_F(CCoreScrollPanelTest, ThePanelsHaveWindowClassesOfTheirOwn) {
    P<CTestScrollPanel> panel = makePanel(0, {100, 100}, {50, 50});
    using CContent = TControlOwner<CCoreScrollContentPanel>;
    using CTop = TControlOwner<CCoreScrollTopPanel>;
    P<CContent> content = newObject<CContent>();
    P<CTop> top = newObject<CTop>();
    parent->addChildWindow(content.get(), nullptr);
    parent->addChildWindow(top.get(), nullptr);
    // A window of each kind must exist first, or its class name might still be free and the probe
    // below would register it.
    ASSERT_NE(content->core(), nullptr);
    ASSERT_NE(top->core(), nullptr);
    WNDCLASSEXW probe;
    // Registered once: a second registration of each name is refused.
    for (const wchar_t* name :
         {L"peru.gui.win32.CCoreScrollPanel.Class", L"peru.gui.win32.CCoreScrollContentPanel.Class",
          L"peru.gui.win32.CCoreScrollTopPanel.Class"}) {
        probe.lpfnWndProc = DefWindowProcW;
        probe.lpszClassName = name;
        // The message gives the name's length, as a wide string does not print to a narrow stream;
        // the three lengths differ, so it still identifies the name.
        EXPECT_EQ(RegisterClassExW(&probe), 0) << std::wstring(name).size();
    }
}

TEST_F(CCoreScrollPanelTest, AnOwnerWithoutParentIsACastError) {
    P<CTestScrollPanel> panel = newObject<CTestScrollPanel>();
    // Calls create directly, because addChildWindow would have given the panel a parent.
    EXPECT_THROW(CCoreScrollPanel::create(panel.get(), system.get()), CCastError);
}

}  // namespace
}  // namespace peru::gui::win32::testing
