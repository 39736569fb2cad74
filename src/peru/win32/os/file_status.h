// peru/win32/os/file_status.h: questions about one path.
#pragma once

#include <cstdint>
#include <string>

#include "peru_export.h"

namespace peru::win32::os {

/// True when `path` names an existing entry that is not a folder (links
/// are followed).
PERU_EXPORT bool isExistingFile(const std::string& path);

/// True when `path` names an existing folder (links are followed).
PERU_EXPORT bool isExistingFolder(const std::string& path);

/// The absolute path of `path` with every link resolved (realpath); empty
/// when some part of it does not exist.
PERU_EXPORT std::string resolvedPath(const std::string& path);

/// A file's times in milliseconds since 1900-01-01 00:00 UTC.
struct SFileTimesMs {
    int64_t creation;
    int64_t lastAccess;
    int64_t lastWrite;
};

/// Reads the times of `path` (links followed); creation is the birth time
/// where the file system keeps one, else the last write. False when the
/// file cannot be read.
PERU_EXPORT bool readFileTimes(const std::string& path, SFileTimesMs& times);

}  // namespace peru::win32::os
