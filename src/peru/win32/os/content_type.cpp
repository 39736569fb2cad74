// peru/win32/os/content_type.cpp: g_content_type_* and GAppInfo; the
// "mime/globs2" files of the data folders.
#include "peru/win32/os/content_type.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>

#include <gio/gio.h>

#include "peru/win32/os/data_folders.h"

namespace peru::win32::os {

namespace {

/// Takes over a GLib string: copies it and frees it.
std::string takeText(gchar* text) {
    std::string copy = text != nullptr ? text : "";
    g_free(text);
    return copy;
}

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

void describe(const char* contentType, SContentType& type) {
    gchar* mime = g_content_type_get_mime_type(contentType);
    type.mimeType = mime ? mime : contentType;
    g_free(mime);
    type.description = takeText(g_content_type_get_description(contentType));
    type.iconNames.clear();
    if (GIcon* icon = g_content_type_get_icon(contentType)) {
        if (G_IS_THEMED_ICON(icon))
            for (const gchar* const* name = g_themed_icon_get_names(G_THEMED_ICON(icon));
                 name && *name; ++name)
                type.iconNames.emplace_back(*name);
        g_object_unref(icon);
    }
    type.genericIconName = takeText(g_content_type_get_generic_icon_name(contentType));
    type.isText = g_content_type_is_a(contentType, "text/plain");
}

bool isSimpleExtensionGlob(const std::string& glob) {
    return glob.size() > 2 && glob[0] == '*' && glob[1] == '.' &&
           glob.find_first_of("*?[", 1) == std::string::npos;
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
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd >= 0) {
            size = ::read(fd, sample, sizeof sample);
            ::close(fd);
        }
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

bool contentTypeOfExtension(const std::string& extension, SContentType& type) {
    const std::string name = "file" + extension;
    gboolean uncertain = FALSE;
    gchar* guessed = g_content_type_guess(name.c_str(), nullptr, 0, &uncertain);
    const bool known = guessed && !uncertain && !g_content_type_is_unknown(guessed);
    if (known)
        describe(guessed, type);
    g_free(guessed);
    return known;
}

bool contentTypeOfMimeType(const std::string& mimeType, SContentType& type) {
    gchar* contentType = g_content_type_from_mime_type(mimeType.c_str());
    const bool known = contentType && !g_content_type_is_unknown(contentType);
    if (known)
        describe(contentType, type);
    g_free(contentType);
    return known;
}

std::vector<SExtensionGlob> listExtensionGlobs() {
    // Keyed by the lower-case extension; the first folder to name it wins.
    std::map<std::string, SExtensionGlob> globs;
    for (const std::string& folder : dataFolders()) {
        std::ifstream in(folder + "/mime/globs2");
        std::map<std::string, SExtensionGlob> found;
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#')
                continue;
            // weight:type:glob[:flags[:...]]
            const size_t first = line.find(':');
            const size_t second = first == std::string::npos ? first : line.find(':', first + 1);
            if (second == std::string::npos)
                continue;
            const size_t third = line.find(':', second + 1);
            std::string glob = line.substr(
                second + 1, third == std::string::npos ? std::string::npos : third - second - 1);
            if (!isSimpleExtensionGlob(glob))
                continue;
            std::string extension = glob.substr(1);
            std::string key = extension;
            std::transform(key.begin(), key.end(), key.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
            // Lines come by falling weight: the first line of a key wins.
            found.emplace(key,
                          SExtensionGlob{extension, line.substr(first + 1, second - first - 1)});
        }
        for (auto& entry : found)
            globs.emplace(entry.first, std::move(entry.second));
    }
    std::vector<SExtensionGlob> list;
    list.reserve(globs.size());
    for (auto& entry : globs)
        list.push_back(std::move(entry.second));
    return list;
}

}  // namespace peru::win32::os
