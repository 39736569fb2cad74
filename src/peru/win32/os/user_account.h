// peru/win32/os/user_account.h: the user the process runs as, its home
// folder and the machine's host name.
#pragma once

#include <string>

#include "peru_export.h"

namespace peru::win32::os {

/// The login name of the process's real user (password database). Raises
/// `CError` when the user has no entry.
PERU_EXPORT std::string currentUserName();

/// $HOME when set to an absolute path, else the password entry's home; empty
/// when neither is known.
PERU_EXPORT std::string homeFolder();

/// The machine's host name; "localhost" when it has none.
PERU_EXPORT std::string hostName();

}  // namespace peru::win32::os
