// med/core/current_error_text.h: the text of the exception being handled, for the
// message boxes and log lines of the commands that catch everything.
#pragma once

#include <wx/string.h>

#include "med_export.h"

namespace med {

/// Called only inside a catch block: the editor's or the engine's error
/// text, a standard exception's `what`, or "an unknown error".
MED_EXPORT wxString currentErrorText();

}  // namespace med
