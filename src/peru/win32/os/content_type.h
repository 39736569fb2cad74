// peru/win32/os/content_type.h: what kind of content a file holds, from
// shared-mime-info through GIO, with the program that opens it.
#pragma once

#include <string>

#include "peru_export.h"

namespace peru::win32::os {

/// The content type of one file and its default program. Texts are UTF-8;
/// empty when unknown.
struct SContentInfo {
    std::string mimeType;           // "image/png"
    std::string description;        // "PNG image", in the user's language
    std::string iconName;           // a freedesktop icon name: "image-png"
    std::string programName;        // the default program's name
    std::string programExecutable;  // its executable
    std::string programPath;        // the executable's absolute path; empty when not found
};

/// Guesses from the name and the first bytes of the file (a folder is
/// "inode/directory"). Never raises; an unreadable file is judged by its
/// name alone.
PERU_EXPORT SContentInfo describeContent(const std::string& path, bool isFolder);

}  // namespace peru::win32::os
