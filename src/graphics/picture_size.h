// graphics/picture_size.h: the pixel size a picture file declares, read from
// its header before a decoder allocates anything, so that loaders can keep
// outside pictures within the pixel budget (defined once, with the image
// loaders of the base library).
#pragma once

#include <cstddef>
#include <cstdint>

#include "graphics_export.h"
#include "peru/gui/format/picture_budget.h"

namespace graphics {

/// Most pixels a picture from outside may have.
using peru::gui::kMaxPicturePixels;

/// Width and height declared by a PNG, JNG, JPEG, BMP, ICO, GIF or TIFF (classic or
/// BigTIFF) header; false when the bytes start no such header or end before its size (a
/// TIFF's first directory past the end included).
GRAPHICS_EXPORT bool readPictureSize(const unsigned char* bytes, size_t length, int64_t& width,
                                     int64_t& height);

/// True when the header is readable and its size is within the budget.
GRAPHICS_EXPORT bool isPictureWithinBudget(const unsigned char* bytes, size_t length);

}  // namespace graphics
