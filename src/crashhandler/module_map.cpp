// crashhandler/module_map.cpp: parses "/proc/self/maps" line by line with
// plain reads. Consecutive mappings of one file make one module.
#include "crashhandler/module_map.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

namespace crashhandler {

namespace {

// Leaves the caller's cursor on the first character that is not a lower-case hex digit, which may
// be the terminator. "1a-" gives 26 with the cursor on "-"; no digits give 0.
uint64_t parseHex(const char*& cursor) {
    uint64_t value = 0;
    for (;; ++cursor) {
        const char c = *cursor;
        if (c >= '0' && c <= '9')
            value = value * 16 + static_cast<uint64_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            value = value * 16 + static_cast<uint64_t>(c - 'a' + 10);
        else
            return value;
    }
}

/// "start-end perms offset dev inode   path": answers the path, or null.
const char* pathOfLine(const char* line, uint64_t& start, uint64_t& end) {
    const char* cursor = line;
    start = parseHex(cursor);
    if (*cursor++ != '-')
        return nullptr;
    end = parseHex(cursor);
    // The fields before the path hold no slash, so the first one starts the path. Anonymous
    // mappings and names such as "[heap]" have none and are skipped.
    const char* path = std::strchr(cursor, '/');
    return path;
}

}  // namespace

// Mappings of one file at 0x1000-0x2000 and 0x3000-0x5000 become one module 0x1000-0x5000, gap
// included. This test precedes the capacity check, so the last module can still grow when the
// table is full; further files are dropped.
void CModuleMap::addMapping(uint64_t start, uint64_t end, const char* path) {
    if (m_count > 0 && std::strcmp(path, m_lastPath) == 0) {
        m_modules[m_count - 1].end = end;
        return;
    }
    if (m_count == kMaxModules)
        return;
    SModule& module = m_modules[m_count++];
    module.base = start;
    module.end = end;
    const char* slash = std::strrchr(path, '/');
    const char* name = slash ? slash + 1 : path;
    std::strncpy(module.name, name, sizeof module.name - 1);
    module.name[sizeof module.name - 1] = '\0';
    std::strncpy(m_lastPath, path, sizeof m_lastPath - 1);
    m_lastPath[sizeof m_lastPath - 1] = '\0';
}

bool CModuleMap::load() {
    m_count = 0;
    m_lastPath[0] = '\0';
    const int fd = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char chunk[4096];
    char line[640];
    // Kept outside the read loop, because a line may begin in one chunk and end in the next.
    size_t lineLength = 0;
    ssize_t got;
    while ((got = read(fd, chunk, sizeof chunk)) > 0) {
        for (ssize_t i = 0; i < got; ++i) {
            if (chunk[i] != '\n') {
                // Excess characters are dropped, leaving room for the terminator.
                if (lineLength < sizeof line - 1)
                    line[lineLength++] = chunk[i];
                continue;
            }
            line[lineLength] = '\0';
            lineLength = 0;
            uint64_t start = 0;
            uint64_t end = 0;
            if (const char* path = pathOfLine(line, start, end))
                addMapping(start, end, path);
        }
    }
    close(fd);
    // Also false when no mapping named a file.
    return m_count > 0;
}

// The end is exclusive: an address equal to it belongs to no module or to the next one.
const SModule* CModuleMap::find(uint64_t address) const {
    for (size_t i = 0; i < m_count; ++i)
        if (address >= m_modules[i].base && address < m_modules[i].end)
            return &m_modules[i];
    return nullptr;
}

}  // namespace crashhandler
