// peru/win32/os/trash.h: the user's trash (the freedesktop trash): moving
// items there through GIO, and listing the home trash from its info files.
#pragma once

#include <string>
#include <vector>

#include "peru_export.h"

namespace peru::win32::os {

/// Moves a file or folder to the trash. False with `message` set when it
/// could not be moved; the item is then left in place (never deleted for
/// good instead).
PERU_EXPORT bool moveToTrash(const std::string& path, std::string& message);

/// One item of the home trash.
struct STrashItem {
    std::string name;          // the item's name in the trash's "files" folder
    std::string path;          // the item's path there
    std::string originalPath;  // where it came from (the info file's decoded "Path")
};

/// The home trash: the data home folder + "/Trash".
PERU_EXPORT std::string homeTrashFolder();

/// The items of the home trash that have both their entry in "files" and a
/// readable "info/<name>.trashinfo" with a "Path"; sorted by name. Read anew
/// on every call; a missing trash has no items.
PERU_EXPORT std::vector<STrashItem> listTrash();

/// The item whose entry in "files" is `name`; false when there is none (or
/// `name` is no plain entry name).
PERU_EXPORT bool findTrashItem(const std::string& name, STrashItem& item);

}  // namespace peru::win32::os
