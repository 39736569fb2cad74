#include "peru/win32/os/mount_table.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <charconv>
#include <fstream>
#include <sstream>

namespace peru::win32::os {

namespace {

/// The table writes blanks, tabs, line breaks and backslashes of names as
/// "\ooo" (three octal digits).
std::string decodeOctalEscapes(const std::string& field) {
    std::string decoded;
    for (size_t i = 0; i < field.size(); ++i) {
        bool escape = field[i] == '\\' && i + 3 < field.size();
        if (escape) {
            int value = 0;
            for (size_t k = 1; k <= 3 && escape; ++k) {
                char digit = field[i + k];
                escape = digit >= '0' && digit <= '7';
                value = value * 8 + (digit - '0');
            }
            if (escape && value < 256) {
                decoded += static_cast<char>(value);
                i += 3;
                continue;
            }
        }
        decoded += field[i];
    }
    return decoded;
}

bool parseNumber(const std::string& text, uint32_t& value) {
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

/// "major:minor".
bool parseDeviceNumber(const std::string& text, uint32_t& major, uint32_t& minor) {
    size_t colon = text.find(':');
    return colon != std::string::npos && parseNumber(text.substr(0, colon), major) &&
           parseNumber(text.substr(colon + 1), minor);
}

}  // namespace

std::vector<SMountEntry> parseMountTable(const std::string& text) {
    // Fields: id, parent id, major:minor, root, mount point, options,
    // optional fields up to "-", type, source, super options.
    std::vector<SMountEntry> entries;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::vector<std::string> parts;
        for (std::string part; fields >> part;)
            parts.push_back(part);
        size_t separator = 6;
        while (separator < parts.size() && parts[separator] != "-")
            ++separator;
        SMountEntry entry;
        if (separator + 2 >= parts.size() ||
            !parseDeviceNumber(parts[2], entry.major, entry.minor) || parts[4].empty() ||
            parts[4][0] != '/') {
            continue;
        }
        entry.mountPoint = decodeOctalEscapes(parts[4]);
        if (entry.mountPoint.size() > 1 && entry.mountPoint.back() == '/')
            entry.mountPoint.pop_back();
        entry.fileSystemType = decodeOctalEscapes(parts[separator + 1]);
        entry.source = decodeOctalEscapes(parts[separator + 2]);
        entries.push_back(entry);
    }
    return entries;
}

bool readMountTableText(const std::string& path, std::string& text, int& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = errno != 0 ? errno : ENOENT;
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return true;
}

bool isPseudoFileSystem(const std::string& type) {
    static const char* const kPseudo[] = {
        "autofs",  "binfmt_misc", "bpf",       "cgroup",   "cgroup2",    "configfs",
        "debugfs", "devpts",      "devtmpfs",  "efivarfs", "fusectl",    "hugetlbfs",
        "mqueue",  "nsfs",        "proc",      "pstore",   "rpc_pipefs", "securityfs",
        "selinuxfs", "sysfs",     "tracefs"};
    for (const char* name : kPseudo) {
        if (type == name)
            return true;
    }
    return false;
}

const SMountEntry* findMountOf(const std::vector<SMountEntry>& entries, const std::string& path) {
    const SMountEntry* best = nullptr;
    for (const SMountEntry& entry : entries) {
        const std::string& point = entry.mountPoint;
        bool inside = path == point ||
                      (path.compare(0, point.size(), point) == 0 &&
                       (point.back() == '/' || path[point.size()] == '/'));
        // ">=": a later mount at the same point hides the earlier one.
        if (inside && (best == nullptr || point.size() >= best->mountPoint.size()))
            best = &entry;
    }
    return best;
}

std::vector<std::string> listVolumeMountPoints(const std::vector<SMountEntry>& entries) {
    std::vector<std::string> points;
    for (const SMountEntry& entry : entries) {
        if (isPseudoFileSystem(entry.fileSystemType))
            continue;
        struct stat status;
        if (::stat(entry.mountPoint.c_str(), &status) == 0 && !S_ISDIR(status.st_mode))
            continue;
        bool known = false;
        for (const std::string& point : points)
            known = known || point == entry.mountPoint;
        if (!known)
            points.push_back(entry.mountPoint);
    }
    return points;
}

std::vector<std::string> listMountPoints() {
    std::string text;
    int error = 0;
    if (!readMountTableText(kMountTablePath, text, error))
        return {};
    return listVolumeMountPoints(parseMountTable(text));
}

std::string mountPointOf(const std::string& path) {
    std::string best = "/";
    for (const std::string& point : listMountPoints()) {
        bool inside = path == point || (path.compare(0, point.size(), point) == 0 &&
                                        (point.back() == '/' || path[point.size()] == '/'));
        if (inside && point.size() > best.size())
            best = point;
    }
    return best;
}

int readDiskSpace(const std::string& path, SDiskSpace& space) {
    struct statvfs info;
    if (::statvfs(path.c_str(), &info) != 0)
        return errno;
    int64_t unit = static_cast<int64_t>(info.f_frsize);
    space.availableBytes = static_cast<int64_t>(info.f_bavail) * unit;
    space.freeBytes = static_cast<int64_t>(info.f_bfree) * unit;
    return 0;
}

}  // namespace peru::win32::os
