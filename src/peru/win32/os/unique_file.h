// peru/win32/os/unique_file.h: new files under names nobody else holds.
#pragma once

#include <string>

#include "peru_export.h"

namespace peru::win32::os {

struct SUniqueFile {
    std::string path;
    /// Open for reading and writing, close-on-exec; the caller closes it.
    int fd;
};

/// Creates folder + "/" + prefix + 8 random hexadecimal digits + suffix
/// exclusively (O_CREAT|O_EXCL|O_NOFOLLOW, mode 0600), trying new digits
/// while the name is taken; never opens an existing file or link. Raises
/// `CError` with the system's text when the folder refuses.
PERU_EXPORT SUniqueFile createUniqueFile(const std::string& folder, const std::string& prefix,
                                         const std::string& suffix);

}  // namespace peru::win32::os
