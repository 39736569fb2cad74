// What the benchmarks that need the toolkit share: the application started
// once for the program, and the wall time of one piece of code.
#pragma once

#include <chrono>
#include <string>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>

namespace lumi_bench {

/// Starts the application (with every image handler) on the first call;
/// false without a display. Later calls answer the first one's result.
inline bool startBenchApp(const char* programName) {
    static bool started = [programName] {
        static int argc = 1;
        static std::string name = programName;
        static char* argv[] = {name.data(), nullptr};
        wxApp::SetInstance(new wxApp);
        const bool ok = wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
        wxInitAllImageHandlers();
        return ok;
    }();
    return started;
}

/// Seconds `code` takes.
template <class TCode> double timeOf(TCode&& code) {
    const auto start = std::chrono::steady_clock::now();
    code();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace lumi_bench
