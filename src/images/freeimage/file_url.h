// images/freeimage/file_url.h: the URL form of a picture's path, the text of
// the reader's errors.
#pragma once

#include <string>

#include "images_freeimage_export.h"

namespace freeimage {

/// "file:" + a network path ("\\server\share\a.jpg" -> "file://server/share/a.jpg"),
/// "file://" + a POSIX path ("/tmp/a.jpg" -> "file:///tmp/a.jpg"), else
/// "file:///" + the path ("C:\a.jpg" -> "file:///C:/a.jpg"); backslashes of
/// Windows paths become slashes. Nothing is escaped: the text names the file
/// for people. UTF-16 in, UTF-8 out.
IMAGES_FREEIMAGE_EXPORT std::string pathToFileURL(const std::u16string& path);

}  // namespace freeimage
