#include "peru/win32/os/trash.h"

#include <gio/gio.h>

namespace peru::win32::os {

bool moveToTrash(const std::string& path, std::string& message) {
    GFile* file = g_file_new_for_path(path.c_str());
    GError* error = nullptr;
    gboolean moved = g_file_trash(file, nullptr, &error);
    g_object_unref(file);
    if (moved)
        return true;
    message = error != nullptr ? error->message : "unknown error";
    if (error != nullptr)
        g_error_free(error);
    return false;
}

}  // namespace peru::win32::os
