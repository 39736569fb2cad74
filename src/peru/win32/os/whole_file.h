// peru/win32/os/whole_file.h: reading a small file whole, and replacing one
// atomically so that a crash never leaves it empty or truncated.
#pragma once

#include <functional>
#include <string>

#include "peru_export.h"

namespace peru::win32::os {

/// Reads all of `path` into `bytes`. False when the file does not exist;
/// other failures raise `CError` with the system's text.
PERU_EXPORT bool readWholeFile(const std::string& path, std::string& bytes);

/// Reads at most `maxBytes` of `path` into `bytes` when it is a regular file
/// of this user reached without following a link at its end; `truncated`
/// tells whether more was there. False when it cannot be opened that way.
PERU_EXPORT bool readOwnFileStart(const std::string& path, size_t maxBytes, std::string& bytes,
                                  bool& truncated);
/// Writes `bytes` to a new file beside `path` (created exclusively, mode
/// 0600), flushes it to disk, gives it the mode of the file it replaces, or
/// for a new file `mode` (masked by the umask unless `exactMode`), and
/// renames it over `path`. Either the old or the new content
/// is found at `path` afterwards, never a mixture. Failures raise `CError`
/// (EACCES and EROFS name a missing right) and leave `path` untouched.
/// `beforeRename`, when set, hears the new file's path once it is on disk
/// (tests stop a writer there).
PERU_EXPORT void replaceFileAtomically(
    const std::string& path, const std::string& bytes, unsigned mode, bool exactMode,
    const std::function<void(const std::string& tempPath)>& beforeRename = nullptr);

/// Removes the files that `replaceFileAtomically` left beside `path` when
/// its writer died before the rename. Only for callers that hold a lock
/// which every writer of `path` takes: otherwise a live writer's file may go.
PERU_EXPORT void removeStaleReplacements(const std::string& path);

/// Makes `folder` and its missing parents with `mode`; raises on failure.
PERU_EXPORT void makeFolders(const std::string& folder, unsigned mode);

}  // namespace peru::win32::os
