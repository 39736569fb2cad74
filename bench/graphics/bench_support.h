// The graphics benchmarks' toolkit start and timing of one call.
#pragma once

#include <chrono>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>

namespace graphics::bench {

/// Starts wx once for the process (a display is needed).
inline bool startGuiApp() {
    static bool started = [] {
        static int argc = 1;
        static char name[] = "graphics_bench";
        static char* argv[] = {name, nullptr};
        wxApp::SetInstance(new wxApp);
        bool ok = wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
        wxInitAllImageHandlers();
        return ok;
    }();
    return started;
}

template <class TCode> double secondsOf(TCode&& code) {
    auto start = std::chrono::steady_clock::now();
    code();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace graphics::bench
