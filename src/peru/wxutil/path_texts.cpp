// peru/wxutil/path_texts.cpp: path clean-up and "file" URI texts. The editor's
// paths are POSIX paths, so there are no drive letters to repair; the
// characters that Windows refuses are still replaced, so that projects stay
// portable.
#include "peru/wxutil/path_texts.h"

#include "peru/uri_to_path.h"
#include "peru/wxutil/wx_string.h"

namespace wxutil {

bool sanitizePath(const wxString& text, wxFileName& out) {
    wxString path = text;
    bool unchanged = path.Replace("\\", "/") == 0;
    for (const char* refused : {"<", ">", "?", "\"", "|"})
        unchanged = path.Replace(refused, "_") == 0 && unchanged;
    if (!path.StartsWith("/")) {
        path = "/" + path;
        unchanged = false;
    }
    while (path.Replace("//", "/") > 0)
        unchanged = false;
    out = wxFileName(path, wxPATH_UNIX);
    return unchanged;
}

wxString pathToURIText(const wxString& path) {
    return toWxString(peru::pathToURIViaSystem(fromWxString(path))->toEscapedString());
}

}  // namespace wxutil
