// peru/win32/os/user_account.h: the user the process runs as and the
// machine's host name. The user's folders are in user_folders.h.
#pragma once

#include <string>

#include "peru_export.h"

namespace peru::win32::os {

/// The login name of the process's real user (password database). Raises
/// `CError` when the user has no entry.
PERU_EXPORT std::string currentUserName();

/// The machine's host name; "localhost" when it has none.
PERU_EXPORT std::string hostName();

}  // namespace peru::win32::os
