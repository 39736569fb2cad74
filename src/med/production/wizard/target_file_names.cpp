// med/production/wizard/target_file_names.cpp
#include "med/production/wizard/target_file_names.h"

#include <wx/filename.h>

namespace med {

// Builds target file paths and speed texts through `wxFileName`, whose extensions carry no dot, so
// callers pass "mp4".
wxString targetFileName(const wxString& path, const wxString& extension) {
    wxFileName name(path);
    if (name.GetExt() == extension)
        return name.GetFullPath();
    return name.GetFullPath() + "." + extension;
}

wxString withProfileExtension(const wxString& path, const wxString& extension) {
    wxFileName name(path);
    // A bare folder has no name part; setting an extension there would make a file called ".mp4".
    if (!name.IsOk() || name.GetName().empty())
        return path;
    name.SetExt(extension);
    return name.GetFullPath();
}

wxString formatWriteSpeed(double speed) {
    return wxString::Format("%2.1fx", speed);
}

}  // namespace med
