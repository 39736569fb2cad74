// peru/win32/os/mount_table.h: the kernel's mount table (the mountinfo
// format) and the space of a mounted file system. Watching the table for
// changes lives in mount_watch.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "peru_export.h"

namespace peru::win32::os {

/// The kernel's mount table of the calling process.
constexpr const char* kMountTablePath = "/proc/self/mountinfo";

/// One mounted file system.
struct SMountEntry {
    uint32_t major = 0;  // device number; 0 for file systems without a block device
    uint32_t minor = 0;
    std::string mountPoint;  // decoded, without a trailing "/" except for the root
    std::string fileSystemType;
    std::string source;  // the mounted device or share, as the kernel names it
};

/// Parses mountinfo text; lines that do not follow the format are skipped.
PERU_EXPORT std::vector<SMountEntry> parseMountTable(const std::string& text);

/// Reads the whole table at `path`; false with `error` (errno) when it
/// cannot be read.
PERU_EXPORT bool readMountTableText(const std::string& path, std::string& text, int& error);

/// True for kernel interfaces mounted as file systems (proc, sysfs, cgroup
/// ...), which are no volumes.
PERU_EXPORT bool isPseudoFileSystem(const std::string& type);

/// The entry whose mount point holds `path` (the longest matching mount
/// point; later mounts hide earlier ones at the same point); null when none
/// does.
PERU_EXPORT const SMountEntry* findMountOf(const std::vector<SMountEntry>& entries,
                                           const std::string& path);

/// The mount points of the entries that are volumes: pseudo file systems
/// and files mounted over files (a container's /etc/hosts) are left out;
/// each point once, in the table's order.
PERU_EXPORT std::vector<std::string> listVolumeMountPoints(
    const std::vector<SMountEntry>& entries);

/// `listVolumeMountPoints` of the process's own table; empty when it cannot
/// be read.
PERU_EXPORT std::vector<std::string> listMountPoints();

/// The volume mount point of the process's own table that holds `path`;
/// "/" when none is listed.
PERU_EXPORT std::string mountPointOf(const std::string& path);

struct SDiskSpace {
    int64_t availableBytes;  // free for unprivileged users
    int64_t freeBytes;       // free in total, blocks reserved for root included
};

/// The space of the file system that holds `path`; 0 or the errno value.
PERU_EXPORT int readDiskSpace(const std::string& path, SDiskSpace& space);

}  // namespace peru::win32::os
