// peru/win32/file_object_changes.h: the changes file objects make to a local
// item: attributes and times.
#pragma once

#include <cstdint>
#include <string>

#include "peru/i_uri.h"

namespace peru::win32 {

enum class EFileTime { kCreation, kLastAccess, kLastWrite };

/// Sets the read-only flag of `path` (clears or sets the write bits).
/// Hidden is a leading "." of the name: asking for the other state raises
/// `CReadOnlyError` before anything changes. A failed call raises the
/// system's error (`CFileNotFoundError` naming `uri` for a missing item).
PERU_EXPORT void setFileAttributeFlags(const std::string& path, const IURI* uri, int32_t flags);

/// Sets one time (microseconds since 1900). The creation time cannot be
/// set here: any other value than the current one raises `CReadOnlyError`.
PERU_EXPORT void setFileTime(const std::string& path, const IURI* uri, EFileTime which,
                             int64_t time);

/// True when the last segment of `path` begins with ".".
PERU_EXPORT bool isHiddenName(const std::string& path);

}  // namespace peru::win32
