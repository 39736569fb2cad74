// The fixture of the core-window tests under Xvfb: the wx test application
// and host around each test, and waits that keep the main loop running.
#pragma once

#include <chrono>
#include <functional>

#include <wx/app.h>
#include <wx/window.h>

#include "core_window_fixture.h"
#include "platform/win32ui/wx/host.h"
#include "support/gui_app.h"
#include "support/main_loop.h"

namespace peru::gui::win32::testing {

class CCoreWindowHostFixture : public CCoreWindowFixture {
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

    /// Waits for `done`, checking at most every 50 ms (the checks run
    /// tools) and dispatching the stand-in's queue meanwhile.
    static bool waitUntil(const std::function<bool()>& done) {
        return peru::testing::runMainLoopUntilThrottled(
            [&] {
                wxTheApp->ProcessPendingEvents();
                pump();
                return done();
            },
            std::chrono::milliseconds(50), std::chrono::seconds(20));
    }

    /// Waits until the frame of top-level `window` is mapped and has stopped
    /// moving; its client area's screen origin, (-1, -1) when it never did.
    static wxPoint waitForSteadyFrame(win32ui::HWND window) {
        wxWindow* client = win32ui::wx::getHostWindow(window);
        if (!client)
            return wxPoint(-1, -1);
        wxPoint origin(-1, -1);
        int steady = 0;
        bool settled = waitUntil([&] {
            wxPoint now = client->GetScreenPosition();
            steady = client->IsShownOnScreen() && now == origin ? steady + 1 : 0;
            origin = now;
            return steady >= 3;
        });
        return settled ? origin : wxPoint(-1, -1);
    }
};

}  // namespace peru::gui::win32::testing
