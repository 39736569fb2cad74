// peru/win32/os/user_folders.cpp: the private runtime folder, the home and
// XDG base folders and the XDG user folders.
#include "peru/win32/os/user_folders.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "peru/win32/os/system_error.h"

namespace peru::win32::os {

namespace {

// An existing folder is accepted by mkdir's EEXIST but must pass the same checks as a new one,
// since someone else may have created it or widened its mode.
void ensurePrivateUserFolder(const std::string& path) {
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        raiseErrno("cannot create folder '" + path + "'", errno);
    struct stat info;
    // lstat does not follow a symbolic link, so a link in place of the folder fails the S_ISDIR
    // test, even when it leads to a folder.
    if (lstat(path.c_str(), &info) != 0)
        raiseErrno("cannot inspect folder '" + path + "'", errno);
    // 0077 covers all group and other bits: mode 0700 leaves 0 and passes, while 0750 leaves 0050
    // and is refused.
    if (!S_ISDIR(info.st_mode) || info.st_uid != geteuid() || (info.st_mode & 0077) != 0)
        raiseErrno("folder '" + path + "' is not private to this user", EPERM);
}

// Unlike the check above, stat follows links, so a link to a folder counts as a folder.
bool isFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string absoluteEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value == '/' ? std::string(value) : std::string();
}

/// The value of one "XDG_<KEY>_DIR=..." line: a quoted text that begins
/// with "$HOME/" or "/"; backslash escapes the next character. Empty when
/// the line has another form.
std::string userDirValue(const std::string& text, const std::string& home) {
    if (text.size() < 2 || text.front() != '"' || text.back() != '"')
        return std::string();
    std::string value;
    // Runs from just after the opening quote to just before the closing one.
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        // The tighter bound keeps a backslash right before the closing quote from pulling that
        // quote into the value; the backslash is then copied itself.
        if (text[i] == '\\' && i + 2 < text.size())
            ++i;
        value += text[i];
    }
    if (value.compare(0, 5, "$HOME") == 0 && (value.size() == 5 || value[5] == '/'))
        return home + value.substr(5);
    return value.empty() || value[0] != '/' ? std::string() : value;
}

std::string trimmedFolder(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

}  // namespace

std::string homeFolder() {
    std::string home = absoluteEnvironment("HOME");
    if (home.empty()) {
        struct passwd entry;
        struct passwd* found = nullptr;
        char buffer[4096];
        if (getpwuid_r(geteuid(), &entry, buffer, sizeof buffer, &found) == 0 && found &&
            found->pw_dir != nullptr && found->pw_dir[0] == '/') {
            // pw_dir points into the local buffer, so the text must be copied before this block
            // ends.
            home = found->pw_dir;
        }
    }
    // Never empty, so callers can append "/..." directly; the root is the last resort.
    return home.empty() ? "/" : trimmedFolder(home);
}

std::string dataHomeFolder() {
    std::string folder = absoluteEnvironment("XDG_DATA_HOME");
    return trimmedFolder(folder.empty() ? homeFolder() + "/.local/share" : folder);
}

std::string configHomeFolder() {
    std::string folder = absoluteEnvironment("XDG_CONFIG_HOME");
    return trimmedFolder(folder.empty() ? homeFolder() + "/.config" : folder);
}

std::vector<SUserFolder> listUserFolders() {
    static const char* const kKeys[] = {"DESKTOP",  "DOCUMENTS", "DOWNLOAD",  "MUSIC",
                                        "PICTURES", "VIDEOS",    "TEMPLATES", "PUBLICSHARE"};
    std::string home = homeFolder();
    // Runs parallel to kKeys: paths[i] belongs to kKeys[i]. The result therefore follows the order
    // of the keys, not that of the file.
    std::vector<std::string> paths(sizeof kKeys / sizeof kKeys[0]);
    std::ifstream file(configHomeFolder() + "/user-dirs.dirs");
    std::string line;
    while (std::getline(file, line)) {
        size_t equals = line.find('=');
        if (line.empty() || line[0] == '#' || equals == std::string::npos)
            continue;
        std::string name = line.substr(0, equals);
        for (size_t i = 0; i < paths.size(); ++i) {
            // The last line for a key wins, even when its value is malformed: userDirValue then
            // answers empty and clears the earlier path.
            if (name == std::string("XDG_") + kKeys[i] + "_DIR")
                paths[i] = trimmedFolder(userDirValue(line.substr(equals + 1), home));
        }
    }
    std::vector<SUserFolder> folders;
    for (size_t i = 0; i < paths.size(); ++i) {
        // Leaves out kinds that are unset, name the home folder itself or lead to no existing
        // folder. Both paths are trimmed, so the comparison does not depend on trailing slashes.
        if (!paths[i].empty() && paths[i] != home && isFolder(paths[i]))
            folders.push_back({kKeys[i], paths[i]});
    }
    return folders;
}

std::string privateRuntimeFolder() {
    std::string folder;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime == '/') {
        folder = std::string(runtime) + "/lumivista";
    } else {
        // /tmp is shared by all users, so the user id in the name keeps their folders apart.
        folder = "/tmp/lumivista-" + std::to_string(geteuid());
    }
    // Runs on every call and for both locations, so callers get a path only after its owner and
    // mode were checked; a failure raises instead.
    ensurePrivateUserFolder(folder);
    return folder;
}

}  // namespace peru::win32::os
