// peru/win32/os/picture_file.h: small pictures (icons) read from PNG and ICO
// files through FreeImage.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "peru_export.h"

namespace peru::win32::os {

/// Rows top-down, 4 bytes per pixel in the order blue, green, red, alpha.
struct SPicturePixels {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> bgra;
};

/// Reads the picture at `path` (any format FreeImage knows by its content;
/// of an icon file its first picture). False, with nothing printed, when the
/// file is missing or unreadable or larger than `maxSide` on a side.
PERU_EXPORT bool readPictureFile(const std::string& path, int32_t maxSide, SPicturePixels& pixels);
/// The same for picture `index` of the file (from 0): the pages of an icon
/// file; any other file has only picture 0. False for an index beyond the
/// file's pictures.
PERU_EXPORT bool readPictureFile(const std::string& path, int32_t index, int32_t maxSide,
                                 SPicturePixels& pixels);

}  // namespace peru::win32::os
