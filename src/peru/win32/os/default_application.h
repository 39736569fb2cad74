// peru/win32/os/default_application.h: the program that opens a file by
// default (the desktop's associations, through GIO).
#pragma once

#include <string>

#include "peru_export.h"

namespace peru::win32::os {

/// The absolute path of the program that the desktop opens the file with,
/// judged by its name; empty when there is none or it cannot be found.
/// Nothing is started.
PERU_EXPORT std::string defaultApplicationFor(const std::string& path);

}  // namespace peru::win32::os
