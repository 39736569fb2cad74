// The fixture of the wx host's tests: Xvfb with a window manager, the host
// installed for each test, and waits that pump the toolkit while outside
// tools (xdotool, wmctrl) judge the X server.
#pragma once

#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/window.h>

#include "platform/win32ui/wx/host.h"
#include "recording_window.h"
#include "support/gui_app.h"
#include "support/main_loop.h"
#include "support/outside_tool.h"
#include "support/window_manager.h"

namespace win32ui::testing {

/// Runs the toolkit until `done`, asking it at most every 50 ms: the checks
/// start outside tools, and a check that is always due would keep GTK's
/// lower-priority drawing from ever running.
inline bool pumpUntil(const std::function<bool()>& done, int seconds = 10) {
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

inline std::string trimmed(std::string text) {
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
        s_windowManager = new lumi_test::CWindowManager();
        ASSERT_TRUE(pumpUntil([] { return s_windowManager->isReady(); }, 60));
    }
    static void TearDownTestSuite() {
        delete s_windowManager;
        s_windowManager = nullptr;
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

    static inline lumi_test::CWindowManager* s_windowManager = nullptr;
};

}  // namespace win32ui::testing
