// peru/win32/os/executable_path.h: where the running program lies.
#pragma once

#include <string>

#include "peru_export.h"

namespace peru::win32::os {

/// The absolute path of the running program (/proc/self/exe); raises
/// `CError` with the system text when it cannot be read.
PERU_EXPORT std::string executablePath();

}  // namespace peru::win32::os
