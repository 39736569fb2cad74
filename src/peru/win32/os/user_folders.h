// peru/win32/os/user_folders.h: folders private to the current user.
#pragma once

#include <string>

#include "peru_export.h"

namespace peru::win32::os {

/// The user's private runtime folder for lock files and sockets:
/// $XDG_RUNTIME_DIR/lumivista, else /tmp/lumivista-<uid>; made with mode 0700
/// when missing, and refused (CError) when it is not a folder owned by this
/// user with no access for others.
PERU_EXPORT std::string privateRuntimeFolder();

}  // namespace peru::win32::os
