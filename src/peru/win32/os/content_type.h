// peru/win32/os/content_type.h: what kind of content a file holds, from
// shared-mime-info through GIO, with the program that opens it; the types of
// extensions and the database's list of extension globs.
#pragma once

#include <string>
#include <vector>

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

/// What the MIME database tells of one content type.
struct SContentType {
    std::string mimeType;     // "image/png"
    std::string description;  // "PNG image", in the user's language
    /// Theme icon names, most specific first ("image-png", "image-x-generic").
    std::vector<std::string> iconNames;
    /// The generic icon of its kind ("image-x-generic", "package-x-generic",
    /// "application-x-executable" ...).
    std::string genericIconName;
    bool isText = false;  // a kind of text/plain
};

/// The content type that files named "*<extension>" have (`extension` with
/// its dot). False when the database has no glob for it.
PERU_EXPORT bool contentTypeOfExtension(const std::string& extension, SContentType& type);
/// The content type `mimeType` ("inode/directory" for folders). False when
/// the database does not know it.
PERU_EXPORT bool contentTypeOfMimeType(const std::string& mimeType, SContentType& type);

/// One "*.ext" glob of the database.
struct SExtensionGlob {
    std::string extension;  // with its dot, as the database writes it
    std::string mimeType;
};

/// Every simple "*.ext" glob of the "mime/globs2" files of the data folders,
/// sorted by extension ignoring case; an extension that several folders or
/// lines name keeps its first (most important) type.
PERU_EXPORT std::vector<SExtensionGlob> listExtensionGlobs();

}  // namespace peru::win32::os
