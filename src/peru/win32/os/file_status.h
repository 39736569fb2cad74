// peru/win32/os/file_status.h: questions about one path.
#pragma once

#include <string>

#include "peru_export.h"

namespace peru::win32::os {

/// True when `path` names an existing entry that is not a folder (links
/// are followed).
PERU_EXPORT bool isExistingFile(const std::string& path);

}  // namespace peru::win32::os
