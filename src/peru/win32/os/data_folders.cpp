/*
 * Copies GLib's strings into a vector, the user's folder before the system ones; a folder that
 * GLib lists twice appears twice.
 */
#include "peru/win32/os/data_folders.h"

#include <glib.h>

namespace peru::win32::os {

std::vector<std::string> dataFolders() {
    std::vector<std::string> folders;
    if (const char* user = g_get_user_data_dir())
        folders.emplace_back(user);
    for (const char* const* system = g_get_system_data_dirs(); system && *system; ++system)
        folders.emplace_back(*system);
    return folders;
}

}  // namespace peru::win32::os
