// peru/win32/os/sleep_inhibitor.cpp: org.freedesktop.login1.Manager.Inhibit.
#include "peru/win32/os/sleep_inhibitor.h"

#include <unistd.h>

#include <gio/gio.h>
#include <gio/gunixfdlist.h>

namespace peru::win32::os {

// Every failure ends in -1 with nothing raised. The bus connection and the reply are released
// before returning; only the descriptor outlives the call, and it belongs to the caller.
int takeSleepInhibitor(const std::string& what, const std::string& who, const std::string& why) {
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SYSTEM, nullptr, &error);
    if (bus == nullptr) {
        g_clear_error(&error);
        return -1;
    }
    GUnixFDList* descriptors = nullptr;
    // Two seconds: a logind that does not answer must not freeze the caller.
    GVariant* reply = g_dbus_connection_call_with_unix_fd_list_sync(
        bus, "org.freedesktop.login1", "/org/freedesktop/login1", "org.freedesktop.login1.Manager",
        "Inhibit", g_variant_new("(ssss)", what.c_str(), who.c_str(), why.c_str(), "block"),
        G_VARIANT_TYPE("(h)"), G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, &descriptors, nullptr,
        &error);
    int descriptor = -1;
    if (reply != nullptr && descriptors != nullptr) {
        gint32 index = -1;
        // The reply carries only an index into the descriptor list that came with the message, not
        // a descriptor number.
        g_variant_get(reply, "(h)", &index);
        // The list hands out a duplicate, so the lock survives when the list and its own copies
        // are released below.
        descriptor = g_unix_fd_list_get(descriptors, index, nullptr);
    }
    if (reply != nullptr)
        g_variant_unref(reply);
    if (descriptors != nullptr)
        g_object_unref(descriptors);
    g_clear_error(&error);
    g_object_unref(bus);
    return descriptor;
}

// 0 is a valid descriptor, so only negative values are skipped.
void releaseSleepInhibitor(int descriptor) {
    if (descriptor >= 0)
        close(descriptor);
}

}  // namespace peru::win32::os
