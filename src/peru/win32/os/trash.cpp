// peru/win32/os/trash.cpp: g_file_trash, and the info files of the home
// trash.
#include "peru/win32/os/trash.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include <gio/gio.h>

#include "peru/hex_text.h"
#include "peru/win32/os/user_folders.h"

namespace peru::win32::os {

namespace {

constexpr char kInfoSuffix[] = ".trashinfo";

/// "%XX" escapes decoded; a broken escape stays as written.
std::string percentDecoded(const std::string& text) {
    // Copies text byte by byte, turning each complete escape into one byte. In "a%20b" the '%' at
    // index 1 gives high 2 and low 0, so 2 << 4 | 0 = 0x20, a space; i then moves past both
    // digits.
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        // The bound check comes before the lookups, so a '%' among the last two characters yields
        // -1 and is copied as it stands.
        int high = i + 2 < text.size() ? hexDigitValue(text[i + 1]) : -1;
        int low = i + 2 < text.size() ? hexDigitValue(text[i + 2]) : -1;
        if (text[i] == '%' && high >= 0 && low >= 0) {
            decoded += static_cast<char>(high << 4 | low);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

/// The decoded "Path" of the "[Trash Info]" group; empty when missing.
std::string readOriginalPath(const std::string& infoPath) {
    std::ifstream info(infoPath);
    std::string line;
    bool inGroup = false;
    while (std::getline(info, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line[0] == '[') {
            // Each group header resets the flag, so a "Path=" line under another group is ignored.
            // Within the right group the first "Path=" line ends the search.
            inGroup = line == "[Trash Info]";
        } else if (inGroup && line.compare(0, 5, "Path=") == 0) {
            return percentDecoded(line.substr(5));
        }
    }
    return std::string();
}

// The name is pasted into paths under "files" and "info"; a slash or ".." would make them point
// outside those folders.
bool isPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

bool readItem(const std::string& trash, const std::string& name, STrashItem& item) {
    if (!isPlainName(name))
        return false;
    struct stat st;
    std::string path = trash + "/files/" + name;
    // lstat looks at the entry itself, so a trashed symbolic link still counts when its target no
    // longer exists.
    if (::lstat(path.c_str(), &st) != 0)
        return false;
    std::string original = readOriginalPath(trash + "/info/" + name + kInfoSuffix);
    if (original.empty())
        return false;
    // A relative path is resolved against the folder that holds the trash: with trash
    // "/home/u/.local/share/Trash", "docs/a.txt" becomes "/home/u/.local/share/docs/a.txt".
    if (original[0] != '/')
        original = trash.substr(0, trash.find_last_of('/')) + "/" + original;
    // The output is assigned only once every check has passed, so a false result leaves the
    // caller's item unchanged.
    item = {name, path, original};
    return true;
}

}  // namespace

bool moveToTrash(const std::string& path, std::string& message) {
    GFile* file = g_file_new_for_path(path.c_str());
    GError* error = nullptr;
    gboolean moved = g_file_trash(file, nullptr, &error);
    g_object_unref(file);
    if (moved)
        return true;
    // The text belongs to the GError, so it must be copied into message before g_error_free.
    message = error != nullptr ? error->message : "unknown error";
    if (error != nullptr)
        g_error_free(error);
    return false;
}

std::string homeTrashFolder() { return dataHomeFolder() + "/Trash"; }

std::vector<STrashItem> listTrash() {
    std::string trash = homeTrashFolder();
    std::vector<STrashItem> items;
    DIR* dir = ::opendir((trash + "/info").c_str());
    if (dir == nullptr)
        return items;
    const size_t suffixLength = std::strlen(kInfoSuffix);
    while (struct dirent* entry = ::readdir(dir)) {
        std::string file = entry->d_name;
        // The "<=" also drops a file named just ".trashinfo", which would give an empty item name.
        // "report.txt.trashinfo" has 20 characters and a 10-character suffix, leaving
        // "report.txt".
        if (file.size() <= suffixLength ||
            file.compare(file.size() - suffixLength, suffixLength, kInfoSuffix) != 0) {
            continue;
        }
        STrashItem item;
        if (readItem(trash, file.substr(0, file.size() - suffixLength), item))
            items.push_back(std::move(item));
    }
    ::closedir(dir);
    // readdir returns entries in no particular order, so the sort is what makes the list stable
    // between calls.
    std::sort(items.begin(), items.end(),
              [](const STrashItem& a, const STrashItem& b) { return a.name < b.name; });
    return items;
}

bool findTrashItem(const std::string& name, STrashItem& item) {
    return readItem(homeTrashFolder(), name, item);
}

}  // namespace peru::win32::os
