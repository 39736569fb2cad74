// med/shell/problem_report_notice.h: the problem report sent on a user's request,
// with a message that says where the report was kept.
#pragma once

#include <wx/string.h>

#include "med_export.h"

class wxWindow;

namespace med {

class CMovieEditorApp;

/// Sends the application's problem report (`CMovieEditorApp::sendProblemReport`) and tells the
/// user the archive it was kept in, or that none could be written. Main thread; the message
/// box is modal over `parent`. Answers the archive's path (empty on failure).
MED_EXPORT wxString sendProblemReportAndShow(CMovieEditorApp& app, wxWindow* parent);

}  // namespace med
