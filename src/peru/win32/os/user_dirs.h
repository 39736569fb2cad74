// peru/win32/os/user_dirs.h: the user's XDG base folders and the well-known
// user folders of the user-dirs.dirs file (desktop, documents, music...).
#pragma once

#include <string>

#include "peru_export.h"

namespace peru::win32::os {

/// $XDG_CONFIG_HOME when it is an absolute path, else <home>/.config.
PERU_EXPORT std::string configHome();
/// $XDG_DATA_HOME when it is an absolute path, else <home>/.local/share.
PERU_EXPORT std::string dataHome();

/// The folder of a user folder kind ("DESKTOP", "DOCUMENTS", "MUSIC",
/// "VIDEOS", "PICTURES", "PUBLICSHARE", "DOWNLOAD", "TEMPLATES"): the line
/// XDG_<kind>_DIR of <config home>/user-dirs.dirs, else the environment
/// variable of that name; empty when neither names a folder. The desktop
/// then falls back to <home>/Desktop. A value naming the home folder itself
/// counts as none (the user turned that folder off), except for the desktop.
PERU_EXPORT std::string userFolder(const std::string& kind);

/// The value of XDG_<kind>_DIR in the text of a user-dirs.dirs file, with a
/// leading "$HOME" replaced by `home`; empty when the file does not set it or
/// sets it to something that is neither "$HOME/..." nor an absolute path.
PERU_EXPORT std::string findUserFolder(const std::string& fileText, const std::string& kind,
                                       const std::string& home);

}  // namespace peru::win32::os
