// peru/win32/os/trash.h: the user's trash (the freedesktop trash through
// GIO).
#pragma once

#include <string>

#include "peru_export.h"

namespace peru::win32::os {

/// Moves a file or folder to the trash. False with `message` set when it
/// could not be moved; the item is then left in place (never deleted for
/// good instead).
PERU_EXPORT bool moveToTrash(const std::string& path, std::string& message);

}  // namespace peru::win32::os
