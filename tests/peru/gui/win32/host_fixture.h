// The fixture of the core-window tests that the wx host shows under Xvfb:
// the host started around each test, and waits that run the main loop and
// the stand-in's queue.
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

/// Waits for `done`, checking at most every 50 ms (the checks may run
/// tools), with pending wx events and stand-in messages handled between.
inline bool waitUntilHosted(const std::function<bool()>& done) {
    return peru::testing::runMainLoopUntilThrottled(
        [&] {
            wxTheApp->ProcessPendingEvents();
            win32ui::MSG message;
            while (win32ui::PeekMessageW(&message, nullptr, 0, 0, win32ui::PM_REMOVE))
                win32ui::DispatchMessageW(&message);
            return done();
        },
        std::chrono::milliseconds(50), std::chrono::seconds(30));
}

class CHostFixture : public CCoreWindowFixture {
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

    /// The screen position of the hosted client area of `top` once it is
    /// mapped and has stopped moving; (-1, -1) when it never settles.
    static wxPoint settledOrigin(win32ui::HWND top) {
        wxWindow* client = win32ui::wx::getHostWindow(top);
        if (!client)
            return wxPoint(-1, -1);
        wxPoint origin(-1, -1);
        int steady = 0;
        bool settled = waitUntilHosted([&] {
            wxPoint now = client->GetScreenPosition();
            steady = client->IsShownOnScreen() && now == origin ? steady + 1 : 0;
            origin = now;
            return steady >= 3;
        });
        return settled ? origin : wxPoint(-1, -1);
    }
};

}  // namespace peru::gui::win32::testing
