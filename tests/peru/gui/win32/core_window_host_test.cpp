// A core window on a top-level window that the wx host shows, under Xvfb:
// real clicks (xdotool) reach the child under the pointer as button events
// at the right client point.
#include "peru/gui/win32/core_window.h"

#include <chrono>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/window.h>

#include "core_window_fixture.h"
#include "peru/gui/i_mouse_button_listener.h"
#include "platform/win32ui/wx/host.h"
#include "support/gui_app.h"
#include "support/main_loop.h"
#include "support/outside_tool.h"

namespace peru::gui::win32 {
namespace {

using namespace win32ui;
using testing::CTestWindow;

/// Waits for `done`, checking at most every 50 ms (the checks run tools).
bool waitUntil(const std::function<bool()>& done) {
    return peru::testing::runMainLoopUntilThrottled(
        [&] {
            wxTheApp->ProcessPendingEvents();
            return done();
        },
        std::chrono::milliseconds(50), std::chrono::seconds(20));
}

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

class CCoreWindowHostTest : public testing::CCoreWindowFixture {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(lumi_test::startTestApp()); }
    void SetUp() override {
        CCoreWindowFixture::SetUp();
        win32ui::wx::startHost();
    }
    void TearDown() override {
        CCoreWindowFixture::TearDown();
        win32ui::wx::stopHost();
        peru::testing::runMainLoopFor(std::chrono::milliseconds(50));
    }
};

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

    // Wait until the frame is mapped and has stopped moving.
    wxWindow* client = win32ui::wx::getHostWindow(top->hwnd);
    ASSERT_NE(nullptr, client);
    wxPoint origin(-1, -1);
    int steady = 0;
    ASSERT_TRUE(waitUntil([&] {
        wxPoint now = client->GetScreenPosition();
        steady = client->IsShownOnScreen() && now == origin ? steady + 1 : 0;
        origin = now;
        return steady >= 3;
    }));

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
