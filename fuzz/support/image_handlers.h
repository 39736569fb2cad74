// fuzz/support/image_handlers.h: the toolkit's base and its image handlers started once for
// targets that read pictures without drawing them (no display), with a failed toolkit
// assertion ending the run as a crash, as in the GUI targets.
#pragma once

#include <cstdio>
#include <cstdlib>

#include <wx/debug.h>
#include <wx/image.h>
#include <wx/init.h>

namespace lumi_fuzz {

inline void abortOnToolkitAssertion(const wxString& file, int line, const wxString& function,
                                    const wxString& condition, const wxString& message) {
    std::fprintf(stderr, "wx assertion failed: %s:%d in %s: %s (%s)\n", file.utf8_str().data(),
                 line, function.utf8_str().data(), condition.utf8_str().data(),
                 message.utf8_str().data());
    std::abort();
}

inline void startImageHandlers() {
    static const bool started = [] {
        wxInitialize();
        wxInitAllImageHandlers();
        wxSetAssertHandler(&abortOnToolkitAssertion);
        return true;
    }();
    (void)started;
}

}  // namespace lumi_fuzz
