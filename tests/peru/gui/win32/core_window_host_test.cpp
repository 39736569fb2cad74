// A core window on a top-level window that the wx host shows, under Xvfb:
// real clicks (xdotool) reach the child under the pointer as button events
// at the right client point.
#include "peru/gui/win32/core_window.h"

#include <string>
#include <vector>

#include "core_window_host_fixture.h"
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

class CCoreWindowHostTest : public testing::CCoreWindowHostFixture {};

TEST_F(CCoreWindowHostTest, RealClicksBecomeButtonEventsAtClientPoints) {
    P<CTestWindow> top = newObject<CTestWindow>(system.get());
    top->style = WS_POPUP | WS_VISIBLE;
    top->initialRect = RECT{80, 80, 380, 280};
    top->setText(String("Lumi core probe"));
    top->realizeTopLevel();
    P<CTestWindow> child = newObject<CTestWindow>();
    child->style = WS_VISIBLE;
    child->initialRect = RECT{20, 20, 140, 100};
    top->addChildWindow(child.get(), nullptr);
    P<CButtonRecorder> recorder = newObject<CButtonRecorder>();
    child->getListeners().mouseButton().add(recorder.get());

    wxPoint origin = waitForSteadyFrame(top->hwnd);
    ASSERT_NE(wxPoint(-1, -1), origin);

    lumi_test::runTool("xdotool mousemove " + std::to_string(origin.x + 30) + " " +
                       std::to_string(origin.y + 40) + " click 1");
    MSG message;
    ASSERT_TRUE(waitUntil([&] {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        return recorder->events.size() >= 3;
    }));
    std::vector<std::string> expected{"0 0 10,20", "1 0 10,20", "2 0 10,20"};
    EXPECT_EQ(expected, recorder->events);
}

}  // namespace
}  // namespace peru::gui::win32
