// peru/win32/os/process_list.cpp: reading the proc file system.
#include "peru/win32/os/process_list.h"

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace peru::win32::os {

namespace {

std::string executableName(const std::string& folder) {
    char target[4096];
    ssize_t length = readlink((folder + "/exe").c_str(), target, sizeof target);
    if (length <= 0 || static_cast<size_t>(length) >= sizeof target)
        return std::string();
    std::string path(target, static_cast<size_t>(length));
    // The kernel marks a replaced or removed file.
    const std::string deleted = " (deleted)";
    if (path.size() > deleted.size() &&
        path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0)
        path.resize(path.size() - deleted.size());
    return path.substr(path.rfind('/') + 1);
}

/// The stat file's text; empty when it cannot be read. A process that ends
/// between the opening and the reading fails the read ("No such process"),
/// which a stream's buffer would throw from an iterator.
std::string readStatLine(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return std::string();
    char buffer[1024];
    const ssize_t length = read(file, buffer, sizeof buffer);
    close(file);
    return length > 0 ? std::string(buffer, static_cast<size_t>(length)) : std::string();
}

}  // namespace

uint32_t currentProcessId() { return static_cast<uint32_t>(getpid()); }

bool parseProcessStat(const std::string& line, SProcessEntry& entry) {
    size_t open = line.find(" (");
    size_t close = line.rfind(") ");
    if (open == std::string::npos || close == std::string::npos || close < open)
        return false;
    char* end = nullptr;
    unsigned long pid = std::strtoul(line.c_str(), &end, 10);
    if (end != line.c_str() + open)
        return false;
    // After ") " come the state letter, a blank and the parent's id.
    if (close + 4 >= line.size())
        return false;
    const char* parent = line.c_str() + close + 4;
    unsigned long ppid = std::strtoul(parent, &end, 10);
    if (end == parent)
        return false;
    entry.processId = static_cast<uint32_t>(pid);
    entry.parentProcessId = static_cast<uint32_t>(ppid);
    entry.name = line.substr(open + 2, close - open - 2);
    return true;
}

std::vector<SProcessEntry> listProcesses() {
    std::vector<SProcessEntry> list;
    DIR* proc = opendir("/proc");
    if (!proc)
        return list;
    while (dirent* item = readdir(proc)) {
        if (item->d_name[0] < '1' || item->d_name[0] > '9')
            continue;
        std::string folder = std::string("/proc/") + item->d_name;
        SProcessEntry entry;
        if (!parseProcessStat(readStatLine(folder + "/stat"), entry))
            continue;
        std::string name = executableName(folder);
        if (!name.empty())
            entry.name = name;
        list.push_back(entry);
    }
    closedir(proc);
    std::sort(list.begin(), list.end(), [](const SProcessEntry& a, const SProcessEntry& b) {
        return a.processId < b.processId;
    });
    return list;
}

}  // namespace peru::win32::os
