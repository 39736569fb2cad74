// fuzz/support/gui_toolkit.h: starts wxWidgets once for fuzz targets whose
// readers make bitmaps and fonts (run under Xvfb), with logging off so that
// damaged input opens no message box.
#pragma once

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

namespace lumi_fuzz {

/// True once the toolkit runs; `name` is the program name it is given.
inline bool startGuiToolkit(const char* name) {
    static bool started = [name] {
        static int argc = 1;
        static char* argv[] = {const_cast<char*>(name), nullptr};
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
