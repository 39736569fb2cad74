// peru/win32/os/content_type.cpp: g_content_type_* and GAppInfo.
#include "peru/win32/os/content_type.h"

#include <fcntl.h>
#include <unistd.h>

#include <gio/gio.h>

namespace peru::win32::os {

namespace {

/// Takes over a GLib string: copies it and frees it.
std::string takeText(gchar* text) {
    std::string copy = text != nullptr ? text : "";
    g_free(text);
    return copy;
}

// Takes over the caller's reference to the icon and drops it on every path. The names belong to
// the icon, so the first one is copied before the release. A null or unthemed icon gives an empty
// name.
std::string firstIconName(GIcon* icon) {
    std::string name;
    if (icon != nullptr && G_IS_THEMED_ICON(icon)) {
        const gchar* const* names = g_themed_icon_get_names(G_THEMED_ICON(icon));
        if (names != nullptr && names[0] != nullptr)
            name = names[0];
    }
    if (icon != nullptr)
        g_object_unref(icon);
    return name;
}

}  // namespace

SContentInfo describeContent(const std::string& path, bool isFolder) {
    std::string type;
    if (isFolder) {
        type = takeText(g_content_type_from_mime_type("inode/directory"));
    } else {
        // The first bytes decide where the name does not (sniffing as
        // file managers do).
        guchar sample[4096];
        ssize_t size = 0;
        // O_NONBLOCK keeps the open from waiting when the path is a FIFO without a writer. A
        // failed open leaves size at 0.
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd >= 0) {
            size = ::read(fd, sample, sizeof sample);
            ::close(fd);
        }
        // An empty file (0) and a failed read (-1) both pass a null sample of length 0, which
        // leaves the name to decide; a 10-byte file passes its 10 bytes.
        type = takeText(g_content_type_guess(path.c_str(), size > 0 ? sample : nullptr,
                                             size > 0 ? static_cast<gsize>(size) : 0, nullptr));
    }
    SContentInfo info;
    if (type.empty())
        return info;
    info.mimeType = takeText(g_content_type_get_mime_type(type.c_str()));
    info.description = takeText(g_content_type_get_description(type.c_str()));
    info.iconName = firstIconName(g_content_type_get_icon(type.c_str()));
    if (GAppInfo* app = g_app_info_get_default_for_type(type.c_str(), FALSE)) {
        // Both texts belong to app, so they are copied, and the path is looked up, before the
        // reference is dropped. A program that is not found gives null, which takeText turns into
        // an empty path.
        const char* name = g_app_info_get_name(app);
        const char* executable = g_app_info_get_executable(app);
        info.programName = name != nullptr ? name : "";
        info.programExecutable = executable != nullptr ? executable : "";
        if (executable != nullptr)
            info.programPath = takeText(g_find_program_in_path(executable));
        g_object_unref(app);
    }
    return info;
}

}  // namespace peru::win32::os
