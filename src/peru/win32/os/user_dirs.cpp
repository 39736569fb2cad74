// peru/win32/os/user_dirs.cpp: the XDG environment and user-dirs.dirs.
#include "peru/win32/os/user_dirs.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "peru/win32/os/user_folders.h"

namespace peru::win32::os {
namespace {

// A relative value is treated like an unset variable, so callers need to test only for empty.
std::string absoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? value : std::string();
}

/// Undoes the shell quoting the file uses: backslash escapes inside the
/// double quotes.
std::string unquote(const std::string& quoted) {
    std::string text;
    for (size_t i = 0; i < quoted.size(); ++i) {
        // The character after a backslash is taken literally, so a\"b becomes a"b. A lone
        // backslash at the end has nothing to escape and is kept.
        if (quoted[i] == '\\' && i + 1 < quoted.size())
            ++i;
        text += quoted[i];
    }
    return text;
}

std::string withoutTrailingSlashes(std::string path) {
    // The size check keeps the root: "//" becomes "/", never an empty text.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

}  // namespace

std::string configHome() {
    std::string folder = absoluteVariable("XDG_CONFIG_HOME");
    return folder.empty() ? homeFolder() + "/.config" : folder;
}

std::string dataHome() {
    std::string folder = absoluteVariable("XDG_DATA_HOME");
    return folder.empty() ? homeFolder() + "/.local/share" : folder;
}

std::string findUserFolder(const std::string& fileText, const std::string& kind,
                           const std::string& home) {
    const std::string key = "XDG_" + kind + "_DIR=";
    std::istringstream lines(fileText);
    std::string line;
    // Changed only by a usable line, so a later malformed or relative value does not undo an
    // earlier good one.
    std::string found;
    while (std::getline(lines, line)) {
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0)
            continue;
        std::string value = line.substr(start + key.size());
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t' ||
                                  value.back() == '\r'))
            value.pop_back();
        // The size check stops a single quote character from passing as both the opening and the
        // closing one.
        if (value.size() < 2 || value.front() != '"' || value.back() != '"')
            continue;
        value = unquote(value.substr(1, value.size() - 2));
        // Only a whole "$HOME" counts, so "$HOMEWORK/x" is not expanded and, not starting with
        // '/', is ignored. With home "/home/u", "$HOME/Music" becomes "/home/u/Music".
        if (value.compare(0, 5, "$HOME") == 0 && (value.size() == 5 || value[5] == '/'))
            found = home + value.substr(5);
        else if (!value.empty() && value[0] == '/')
            found = value;
        // A later line wins, as when the shell sources the file.
    }
    return found.empty() ? found : withoutTrailingSlashes(found);
}

std::string userFolder(const std::string& kind) {
    const std::string home = homeFolder();
    std::ifstream file(configHome() + "/user-dirs.dirs");
    // A missing file leaves the text empty, so the search finds nothing and the environment
    // variable decides.
    std::string text((std::istreambuf_iterator<char>(file)), {});
    std::string folder = findUserFolder(text, kind, home);
    if (folder.empty())
        folder = withoutTrailingSlashes(absoluteVariable(("XDG_" + kind + "_DIR").c_str()));
    // Handled before the comparison with the home folder, because a desktop set to the home folder
    // is a valid answer.
    if (kind == "DESKTOP")
        return folder.empty() ? home + "/Desktop" : folder;
    // Both sides have lost their trailing slashes, so a value of "$HOME/" is recognised as the
    // home folder too.
    if (folder == withoutTrailingSlashes(home))
        return std::string();
    return folder;
}

}  // namespace peru::win32::os
