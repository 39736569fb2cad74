// med/shell/problem_report_notice.cpp
#include "med/shell/problem_report_notice.h"

#include <wx/msgdlg.h>

#include "med/core/localize.h"
#include "med/shell/movie_editor_app.h"

namespace med {

wxString sendProblemReportAndShow(CMovieEditorApp& app, wxWindow* parent) {
    const wxString archive = app.sendProblemReport();
    const wxString caption = localizeToWx("med.problemreport.caption", "Problem report");
    if (archive.empty()) {
        wxMessageBox(localizeToWx("med.problemreport.failed",
                                  "The problem report could not be written."),
                     caption, wxOK | wxICON_ERROR, parent);
        return archive;
    }
    wxString text = localizeToWx("med.problemreport.saved",
                                 "The problem report was saved as:\n%PATH%");
    text.Replace("%PATH%", archive);
    wxMessageBox(text, caption, wxOK | wxICON_INFORMATION, parent);
    return archive;
}

}  // namespace med
