// peru/wxutil/path_texts.h: paths typed or stored by people, made usable, and
// the "file" URI text of a path.
#pragma once

#include <wx/filename.h>
#include <wx/string.h>

#include "peru_wxutil_export.h"

namespace wxutil {

/// Makes `text` an absolute POSIX path the production wizard can write to:
/// "\" becomes "/", each of < > ? " | becomes "_", a relative path gets "/"
/// before it, and runs of "/" become one. `out` gets the result; the answer
/// is true when nothing had to change.
PERU_WXUTIL_EXPORT bool sanitizePath(const wxString& text, wxFileName& out);

/// The escaped text of the path's "file" URI: characters above 127 as
/// percent escapes of their UTF-8 bytes.
PERU_WXUTIL_EXPORT wxString pathToURIText(const wxString& path);

}  // namespace wxutil
