// med/app/entry_handlers.cpp: the guarded region and the crash report's mark.
#include "med/app/entry_handlers.h"

#include <wx/file.h>
#include <wx/log.h>

#include "peru/i_system.h"
#include "peru/pathes.h"
#include "peru/system.h"
#include "peru/wxutil/wx_string.h"

namespace med {

SEntryEnd runGuarded(const std::function<int()>& body, const TEntryLog& log) {
    SEntryEnd end;
    try {
        end.result = body();
    } catch (...) {
        end.abnormal = writeCurrentError(log).abnormal;
    }
    return end;
}

void markCrashReport(const wxString& crashReportPath, bool abnormal) {
    if (!abnormal) {
        peru::P<peru::IURI> uri = peru::pathToURI(wxutil::fromWxString(crashReportPath));
        if (peru::getSystem()->exists(uri.get()))
            peru::getSystem()->deleteFile(uri.get());
        return;
    }
    // The report lies in the private temporary folder, which no other user
    // can reach; a file that cannot be opened is left as it is.
    wxLogNull quiet;
    wxFile report;
    if (report.Open(crashReportPath, wxFile::write_append, wxS_IRUSR | wxS_IWUSR))
        report.Write("\n", 1);
}

}  // namespace med
