// peru/win32/os/user_folders.h: folders private to the current user.
#pragma once

#include <string>
#include <vector>

#include "peru_export.h"

namespace peru::win32::os {

/// The user's private runtime folder for lock files and sockets:
/// $XDG_RUNTIME_DIR/lumivista, else /tmp/lumivista-<uid>; made with mode 0700
/// when missing, and refused (CError) when it is not a folder owned by this
/// user with no access for others.
PERU_EXPORT std::string privateRuntimeFolder();

/// The user's home folder: $HOME when it is an absolute path, else the
/// password database's entry; "/" when neither is known.
PERU_EXPORT std::string homeFolder();

/// $XDG_DATA_HOME when absolute, else the home folder + "/.local/share".
PERU_EXPORT std::string dataHomeFolder();

/// $XDG_CONFIG_HOME when absolute, else the home folder + "/.config".
PERU_EXPORT std::string configHomeFolder();

/// One of the XDG user folders ("DESKTOP", "DOCUMENTS", ...).
struct SUserFolder {
    std::string key;
    std::string path;
};

/// The XDG user folders named in the user's "user-dirs.dirs", in a fixed key
/// order (desktop, documents, downloads, music, pictures, videos, templates,
/// public share); only existing folders other than the home folder itself.
/// Read anew on every call.
PERU_EXPORT std::vector<SUserFolder> listUserFolders();

}  // namespace peru::win32::os
