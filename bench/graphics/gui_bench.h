// bench/graphics/gui_bench.h: the one toolkit start of the graphics benchmark
// program (its benchmarks draw bitmaps; run under a display) and a timer for
// the peers measured in the same run.
#pragma once

#include <chrono>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>

namespace lumi_bench {

/// Starts wxWidgets with every image handler once; false without a display.
inline bool startGuiApp() {
    static bool started = [] {
        static int argc = 1;
        static char name[] = "graphics_bench";
        static char* argv[] = {name, nullptr};
        wxApp::SetInstance(new wxApp);
        const bool ok = wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
        wxInitAllImageHandlers();
        return ok;
    }();
    return started;
}

template <class TCode> double secondsOf(TCode&& code) {
    const auto start = std::chrono::steady_clock::now();
    code();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace lumi_bench
