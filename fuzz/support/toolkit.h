// fuzz/support/toolkit.h: a running toolkit for readers whose objects need a
// display (documents, pictures), started once per fuzz program, with logging
// off so that refused input opens no dialog.
#pragma once

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

namespace lumi_fuzz {

/// True once the toolkit runs; `programName` names the program to it.
inline bool startToolkit(const char* programName) {
    static bool started = [programName] {
        static int argc = 1;
        static char* argv[] = {const_cast<char*>(programName), nullptr};
        wxApp::SetInstance(new wxApp);
        if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
            return false;
        delete wxLog::SetActiveTarget(new wxLogStderr);
        wxLog::EnableLogging(false);
        wxInitAllImageHandlers();
        return true;
    }();
    return started;
}

}  // namespace lumi_fuzz
