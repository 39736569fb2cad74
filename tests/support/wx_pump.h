// support/wx_pump.h: lets a wx test handle the events wx holds back (those
// queued with CallAfter or posted from other threads) while the main context
// runs.
#pragma once

#include <chrono>
#include <functional>

#include <wx/app.h>

#include "support/main_loop.h"

namespace peru::testing {

/// Runs wx's pending events and the main context until `done` or about
/// `seconds` passed; answers `done()`.
inline bool pumpUntil(const std::function<bool()>& done, int seconds = 20) {
    return runMainLoopUntil(
        [&done] {
            wxTheApp->ProcessPendingEvents();
            return done();
        },
        std::chrono::seconds(seconds));
}

/// Runs wx's pending events, then whatever the main context has ready.
inline void pump() {
    wxTheApp->ProcessPendingEvents();
    drainMainLoop();
}

}  // namespace peru::testing
