// peru/win32/os/machine_id.cpp: the machine-id files and GLib's HMAC.
#include "peru/win32/os/machine_id.h"

#include <fstream>

#include <glib.h>

namespace peru::win32::os {

std::string deriveApplicationMachineId(const std::string& machineId,
                                       const std::string& application) {
    // Without a newline, find gives npos and substr keeps the whole text.
    std::string key = machineId.substr(0, machineId.find('\n'));
    while (!key.empty() && (key.back() == ' ' || key.back() == '\t' || key.back() == '\r'))
        key.pop_back();
    // A blank id gives an empty result, which makes applicationMachineId go on to its next path.
    if (key.empty())
        return std::string();
    gchar* digest = g_compute_hmac_for_data(
        G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(key.data()), key.size(),
        reinterpret_cast<const guchar*>(application.data()), application.size());
    // A std::string must not be built from a null pointer; g_free below accepts null.
    std::string text = digest != nullptr ? digest : "";
    g_free(digest);
    return text;
}

std::string applicationMachineId(const std::string& application) {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream file(path);
        std::string line;
        // Reading fails for a missing or empty file alike, and the loop moves on to the next path.
        if (std::getline(file, line)) {
            std::string id = deriveApplicationMachineId(line, application);
            if (!id.empty())
                return id;
        }
    }
    return std::string();
}

}  // namespace peru::win32::os
