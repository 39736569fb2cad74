// peru/win32/os/default_application.cpp: g_content_type_guess and
// g_app_info_get_default_for_type.
#include "peru/win32/os/default_application.h"

#include <gio/gio.h>

namespace peru::win32::os {

std::string defaultApplicationFor(const std::string& path) {
    gboolean uncertain = FALSE;
    // With null data of length 0 the guess rests on the name alone, so the file is not read and
    // need not exist. The uncertain flag does not affect the result.
    gchar* type = g_content_type_guess(path.c_str(), nullptr, 0, &uncertain);
    if (type == nullptr)
        return std::string();
    GAppInfo* application = g_app_info_get_default_for_type(type, FALSE);
    g_free(type);
    if (application == nullptr)
        return std::string();
    std::string result;
    // This text belongs to application, so the reference is released only after the search has
    // used it.
    const char* executable = g_app_info_get_executable(application);
    if (executable != nullptr) {
        gchar* found = g_find_program_in_path(executable);
        if (found != nullptr) {
            result = found;
            g_free(found);
        }
    }
    g_object_unref(application);
    return result;
}

}  // namespace peru::win32::os
