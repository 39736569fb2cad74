// The host tests' wait for the window manager they started.
#pragma once

#include <chrono>

#include "support/main_loop.h"
#include "support/window_manager.h"

namespace peru::gui::win32::testing {

/// Waits, dispatching the test's own windows, for the window manager to be
/// ready: a frame mapped before may never be framed.
inline bool waitForWindowManager(const lumi_test::CWindowManager& windowManager) {
    return peru::testing::runMainLoopUntil([&] { return windowManager.isReady(); },
                                           std::chrono::seconds(60));
}

}  // namespace peru::gui::win32::testing
