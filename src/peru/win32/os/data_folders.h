// peru/win32/os/data_folders.h: the freedesktop data folders (icon themes,
// the shared MIME database).
#pragma once

#include <string>
#include <vector>

#include "peru_export.h"

namespace peru::win32::os {

/// $XDG_DATA_HOME (or ~/.local/share) followed by each folder of
/// $XDG_DATA_DIRS (or /usr/local/share and /usr/share), as GLib reads them
/// once per process; most important first.
PERU_EXPORT std::vector<std::string> dataFolders();

}  // namespace peru::win32::os
