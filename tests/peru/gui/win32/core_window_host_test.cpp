// A core window on a top-level window that the wx host shows, under Xvfb:
// real clicks (xdotool) reach the child under the pointer as button events
// at the right client point, and a real key fires the window's key trigger.
#include "peru/gui/win32/core_window.h"

#include <string>
#include <vector>

#include "counting_key_trigger.h"
#include "host_fixture.h"
#include "peru/gui/i_mouse_button_listener.h"
#include "support/outside_tool.h"

namespace peru::gui::win32 {
namespace {

using namespace win32ui;
using testing::CTestWindow;

class CButtonRecorder : public CObject, public virtual IMouseButtonListener {
public:
    std::vector<std::string> events;
    void onMouseButton(IMouseButtonEvent* event) override {
        CPoint at = event->getPosition();
        events.push_back(std::to_string(event->getAction()) + " " +
                         std::to_string(event->getButton()) + " " + std::to_string(at.x) + "," +
                         std::to_string(at.y));
    }
};

class CCoreWindowHostTest : public testing::CHostFixture {
protected:
    /// A shown 300 x 200 top-level window titled `title` with a child at
    /// (20, 20) of 120 x 80.
    void makeProbe(const char* title) {
        top = newObject<CTestWindow>(system.get());
        top->style = WS_POPUP | WS_VISIBLE;
        top->initialRect = RECT{80, 80, 380, 280};
        top->setText(String(title));
        top->realizeTopLevel();
        child = newObject<CTestWindow>();
        child->style = WS_VISIBLE;
        child->initialRect = RECT{20, 20, 140, 100};
        top->addChildWindow(child.get(), nullptr);
    }
    void TearDown() override {
        // The windows go before the stand-in is reset, as a test's own would.
        child = nullptr;
        top = nullptr;
        testing::CHostFixture::TearDown();
    }
    P<CTestWindow> top;
    P<CTestWindow> child;
};

TEST_F(CCoreWindowHostTest, RealClicksBecomeButtonEventsAtClientPoints) {
    makeProbe("Lumi core probe");
    P<CButtonRecorder> recorder = newObject<CButtonRecorder>();
    child->getListeners().mouseButton().add(recorder.get());

    // Wait until the frame is mapped and has stopped moving.
    wxPoint origin = settledOrigin(top->hwnd);
    ASSERT_NE(wxPoint(-1, -1), origin);

    lumi_test::runTool("xdotool mousemove " + std::to_string(origin.x + 30) + " " +
                       std::to_string(origin.y + 40) + " click 1");
    ASSERT_TRUE(testing::waitUntilHosted([&] { return recorder->events.size() >= 3; }));
    std::vector<std::string> expected{"0 0 10,20", "1 0 10,20", "2 0 10,20"};
    EXPECT_EQ(expected, recorder->events);
}

TEST_F(CCoreWindowHostTest, ARealKeyFiresTheTriggerOfTheFocusedWindowsParent) {
    makeProbe("Lumi key probe");
    // Letter keys arrive as their lower-case characters.
    P<testing::CCountingTrigger> trigger = newObject<testing::CCountingTrigger>('k');
    top->addKeyTrigger(trigger.get());

    wxPoint origin = settledOrigin(top->hwnd);
    ASSERT_NE(wxPoint(-1, -1), origin);
    lumi_test::runTool("xdotool mousemove " + std::to_string(origin.x + 30) + " " +
                       std::to_string(origin.y + 40) + " click 1");
    child->setFocus();
    lumi_test::runTool("xdotool key --delay 50 k");
    ASSERT_TRUE(testing::waitUntilHosted([&] { return trigger->fired >= 1; }));
    EXPECT_EQ(1, trigger->fired);
}

}  // namespace
}  // namespace peru::gui::win32
