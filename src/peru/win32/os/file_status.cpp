// peru/win32/os/file_status.cpp: stat and statx.
#include "peru/win32/os/file_status.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>

namespace peru::win32::os {

namespace {

/// Seconds from 1900-01-01 to 1970-01-01.
constexpr int64_t kSecondsFrom1900To1970 = 2208988800;

// The nanosecond part counts forward from the second even before 1970: -1 s with 999000000 ns
// gives 2208988799000 + 999 = 2208988799999.
int64_t millisecondsSince1900(const struct statx_timestamp& time) {
    // Floor division, so that times before 1970 stay in their millisecond.
    return (static_cast<int64_t>(time.tv_sec) + kSecondsFrom1900To1970) * 1000 +
           static_cast<int64_t>(time.tv_nsec) / 1000000;
}

}  // namespace

// Devices, pipes and sockets count as files too. A link whose target is missing gives false,
// because stat follows it.
bool isExistingFile(const std::string& path) {
    struct stat info;
    return !path.empty() && stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

std::string resolvedPath(const std::string& path) {
    // With a null buffer realpath allocates the result itself, so it has to be freed after the
    // copy.
    char* resolved = realpath(path.c_str(), nullptr);
    if (resolved == nullptr)
        return std::string();
    std::string text(resolved);
    free(resolved);
    return text;
}

bool isExistingFolder(const std::string& path) {
    struct stat info;
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// `times` is written only on success; after false it still holds what the caller put there.
bool readFileTimes(const std::string& path, SFileTimesMs& times) {
    struct statx info;
    if (path.empty() ||
        statx(AT_FDCWD, path.c_str(), 0, STATX_ATIME | STATX_MTIME | STATX_BTIME, &info) != 0)
        return false;
    times.lastAccess = millisecondsSince1900(info.stx_atime);
    times.lastWrite = millisecondsSince1900(info.stx_mtime);
    // statx succeeds even when the file system has no birth time; only the returned mask tells
    // whether the field was filled.
    times.creation = (info.stx_mask & STATX_BTIME) ? millisecondsSince1900(info.stx_btime)
                                                   : times.lastWrite;
    return true;
}

}  // namespace peru::win32::os
