// med/app/project_argument.h: the project the command line names after
// "-open".
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include "med_app_export.h"

namespace med {

/// The argument after the first one (from index 0, the program path
/// included) that reads "-open" in any case; empty when there is none or
/// "-open" comes last.
MED_APP_EXPORT wxString findProjectArgument(const wxArrayString& arguments);

/// The program's arguments (UTF-8) as toolkit strings.
MED_APP_EXPORT wxArrayString argumentsOf(int argc, const char* const* argv);

}  // namespace med
