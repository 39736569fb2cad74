// peru/win32/file_system_paths.h: the checks and conversions between "file"
// URIs and local paths that the file system, its file objects and cursors
// share.
#pragma once

#include <string>

#include "peru/i_uri.h"
#include "peru/p.h"
#include "peru/string.h"

namespace peru::win32 {

/// Microseconds between 1900-01-01 and 1970-01-01.
constexpr int64_t kMicrosecondsFrom1900To1970 = 2208988800LL * 1000000;

/// The absolute local path of a "file" URI (a URI without scheme counts as
/// one), without a trailing "/" except for the root. Raises
/// `CURITypeNotSupportedError` for other schemes and `CInvalidArgError` for
/// a URI that names no absolute local path.
PERU_EXPORT std::string toLocalPath(const IURI* uri);

/// The "file" URI of an absolute path, in folder form (ending with "/")
/// when `folder` is set. Bytes that are not UTF-8 stay percent escapes in
/// its text, so `toLocalPath` gives the same bytes back.
PERU_EXPORT P<IURI> toFileURI(const std::string& path, bool folder);

/// The path of a URI as the bytes of a local name, relative paths
/// included: escapes give their bytes, also those that are not UTF-8 (which
/// `getPath` shows as the characters of their codes); dot segments removed.
/// Says nothing about the scheme; empty without a path.
PERU_EXPORT std::string localPathBytes(const IURI& uri);

/// True for a "file" URI or a URI without scheme.
PERU_EXPORT bool isFileURI(const IURI* uri);

/// Text from the system (names, paths, descriptions) as a string; bytes
/// that are not UTF-8 show as U+FFFD.
PERU_EXPORT String fromLocal(const std::string& text);

}  // namespace peru::win32
