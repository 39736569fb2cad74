// peru/win32/os/file_tree.h: entries of the file system: their status,
// folder listings, creation and removal, and the copy of one file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "peru_export.h"

namespace peru::win32::os {

/// The status of one entry. Times are microseconds since 1970-01-01 UTC.
struct SEntryStatus {
    bool isFolder = false;
    bool isWritable = false;
    int64_t size = 0;
    int64_t creationUs = 0;  // the birth time where kept, else the last write
    int64_t lastAccessUs = 0;
    int64_t lastWriteUs = 0;
};

/// Reads the status of `path`, following links; false when it does not
/// exist (or cannot be reached).
PERU_EXPORT bool readEntryStatus(const std::string& path, SEntryStatus& status);

struct SFolderEntry {
    std::string name;
    bool isFolder;        // links to folders count as folders
    bool isLink = false;  // a symbolic link, whatever it names
};

/// The entries of a folder without "." and "..", in no particular order.
/// Raises `CError` when the folder cannot be read.
PERU_EXPORT std::vector<SFolderEntry> listFolder(const std::string& path);

/// True when `name` matches the wildcard `pattern` ("*" any run, "?" one
/// character, every other character itself), ignoring the case of ASCII
/// letters.
PERU_EXPORT bool matchesWildcard(const std::string& name, const std::string& pattern);

/// Each answers 0 on success, else the errno value.
PERU_EXPORT int removeFileEntry(const std::string& path);
PERU_EXPORT int removeEmptyFolder(const std::string& path);
/// Removes a folder and everything in it. Links are removed as entries and
/// never followed; a link given as `path` itself is removed.
PERU_EXPORT int removeTree(const std::string& path);
PERU_EXPORT int makeFolder(const std::string& path);
/// Sets or clears the write bits of an entry.
PERU_EXPORT int setWritable(const std::string& path, bool writable);
/// Sets the last access and last write times (microseconds since 1970).
PERU_EXPORT int setTimes(const std::string& path, int64_t lastAccessUs, int64_t lastWriteUs);
/// Sets one of the two times and leaves the other.
PERU_EXPORT int setTime(const std::string& path, bool lastWrite, int64_t us);

/// True when `path` itself is a symbolic link.
PERU_EXPORT bool isLink(const std::string& path);
/// Makes `target` a symbolic link with the same text as the link `source`
/// (the text is not resolved). An existing target that is no folder is
/// replaced only with `overwrite`, else EEXIST. 0 or the errno value.
PERU_EXPORT int copyLink(const std::string& source, const std::string& target, bool overwrite);

enum class ECopyResult { kCopied, kCancelled, kSameFile, kTargetExists, kFailed };

/// Copies one file. The source is opened first; the data go to a private
/// temporary file beside the target, which replaces the target by rename
/// only when complete (without `overwrite` it is never replaced). A cancel
/// or failure removes the temporary file. `progress` (may be empty) gets
/// (bytes done, total) after each step; false cancels. `error` receives the
/// errno value of a failure.
PERU_EXPORT ECopyResult copyFile(const std::string& source, const std::string& target,
                                 bool overwrite,
                                 const std::function<bool(int64_t, int64_t)>& progress, int& error);

/// Moves an entry within one file system by rename; without `overwrite`
/// an existing target is kept (EEXIST). 0 on success, else errno (EXDEV
/// across file systems).
PERU_EXPORT int renameEntry(const std::string& source, const std::string& target, bool overwrite);

}  // namespace peru::win32::os
