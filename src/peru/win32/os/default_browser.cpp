// peru/win32/os/default_browser.cpp: g_app_info_launch_default_for_uri.
#include "peru/win32/os/default_browser.h"

#include <gio/gio.h>

namespace peru::win32::os {

bool openInDefaultBrowser(const std::string& uri) {
    GError* error = nullptr;
    gboolean launched = g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &error);
    if (error)
        g_error_free(error);
    return launched;
}

bool openWithDefaultApplication(const std::string& path) {
    // GIO turns the path into a properly escaped "file" URI and chooses the
    // handler by the content type, so an executable file is opened, not run.
    GFile* file = g_file_new_for_path(path.c_str());
    gchar* uri = g_file_get_uri(file);
    bool launched = openInDefaultBrowser(uri);
    g_free(uri);
    g_object_unref(file);
    return launched;
}

}  // namespace peru::win32::os
