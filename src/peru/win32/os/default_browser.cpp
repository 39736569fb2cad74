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

}  // namespace peru::win32::os
