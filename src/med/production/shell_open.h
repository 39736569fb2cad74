// med/production/shell_open.h: opening a produced file, its folder or an uploaded video's
// address with the desktop's handler, `xdg-open`, started with an argument vector.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/filename.h>
#include <wx/string.h>

#include "med_production_export.h"

namespace med {

/// Starts a program from an argument vector (the first entry names it, looked up on PATH);
/// false when it could not start. Tests replace it with a recording double.
using TProgramLauncher = std::function<bool(const std::vector<std::string>& arguments)>;

/// The real launcher: posix_spawnp, no shell, the child reaped in the background.
MED_PRODUCTION_EXPORT bool launchProgram(const std::vector<std::string>& arguments);

/// True for an absolute "https:" URL with a host and nothing but printable ASCII: the only
/// addresses from outside that are handed to the desktop.
MED_PRODUCTION_EXPORT bool isOpenableWebAddress(const wxString& address);

/// `xdg-open` on the absolute path of `file`'s folder (`folder` true) or of the file.
MED_PRODUCTION_EXPORT bool openWithDesktop(const TProgramLauncher& launcher,
                                           const wxFileName& file, bool folder);

/// `xdg-open` on `address` when `isOpenableWebAddress`; false (nothing started) otherwise.
MED_PRODUCTION_EXPORT bool openWebAddress(const TProgramLauncher& launcher,
                                          const wxString& address);

}  // namespace med
