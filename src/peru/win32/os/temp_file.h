// peru/win32/os/temp_file.h: the user's private temporary folder and the
// files made in it.
#pragma once

#include <string>

#include "peru_export.h"

namespace peru::win32::os {

/// A private 0700 folder for temporary files: "lumivista-<uid>" inside
/// $TMPDIR (else /tmp); made when missing and refused (`CError`) when it is
/// not a folder owned by this user without access for others.
PERU_EXPORT std::string privateTempFolder();

/// Makes `folder` with mode 0700 when missing and checks that it is a real
/// folder (not a symbolic link) owned by this user without access for
/// others; raises `CError` otherwise. With `mustBeNew` an existing entry
/// answers false instead (the caller tries another name).
PERU_EXPORT bool makePrivateFolder(const std::string& folder, bool mustBeNew = false);

/// Makes a new empty file "<prefix><8 hex digits><suffix>" in `folder`,
/// created exclusively (O_EXCL, O_NOFOLLOW) with mode 0600, trying numbers
/// until a name is free; answers its path. Raises `CError` on failure.
PERU_EXPORT std::string createUniqueFile(const std::string& folder, const std::string& prefix,
                                         const std::string& suffix);

/// Creates `path` as a new empty file, exclusively (O_EXCL, O_NOFOLLOW), with
/// `mode` (less the umask). 0 or the errno value (EEXIST when taken).
PERU_EXPORT int createNewFile(const std::string& path, unsigned mode);

/// Removes a file; false when it could not be removed.
PERU_EXPORT bool removeFile(const std::string& path);

}  // namespace peru::win32::os
