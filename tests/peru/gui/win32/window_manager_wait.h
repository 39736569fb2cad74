// The host tests' wait for the window manager they started.
#pragma once

#include <chrono>
#include <string>

#include "support/main_loop.h"
#include "support/outside_tool.h"

namespace peru::gui::win32::testing {

/// Waits for a window manager to run on the display: a frame mapped before
/// it runs is not found by name.
inline bool waitForWindowManager() {
    return peru::testing::runMainLoopUntilThrottled(
        [] {
            return lumi_test::runTool("xprop -root _NET_SUPPORTING_WM_CHECK")
                       .output.find("window id") != std::string::npos;
        },
        std::chrono::milliseconds(100), std::chrono::seconds(30));
}

}  // namespace peru::gui::win32::testing
