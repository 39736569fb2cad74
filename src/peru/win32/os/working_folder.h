// peru/win32/os/working_folder.h: the process's current folder.
#pragma once

#include <string>

#include "peru_export.h"

namespace peru::win32::os {

/// The absolute path of the current folder (getcwd). Raises `CError` with the
/// system's text when it cannot be read (for example when it was removed).
PERU_EXPORT std::string currentFolder();

}  // namespace peru::win32::os
