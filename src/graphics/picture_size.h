// graphics/picture_size.h: the pixel size a picture file declares, read from
// its header before a decoder allocates anything, so that loaders can keep
// outside pictures within the pixel budget.
#pragma once

#include <cstddef>
#include <cstdint>

#include "graphics_export.h"

namespace graphics {

/// Most pixels a picture from outside may have (1 GiB at four bytes each).
inline constexpr int64_t kMaxPicturePixels = int64_t(1) << 28;

/// Width and height declared by a PNG, JNG, JPEG, BMP, ICO or GIF header;
/// false when the bytes start no such header or end before its size.
GRAPHICS_EXPORT bool readPictureSize(const unsigned char* bytes, size_t length, int64_t& width,
                                     int64_t& height);

/// True when the header is readable and its size is within the budget.
GRAPHICS_EXPORT bool isPictureWithinBudget(const unsigned char* bytes, size_t length);

}  // namespace graphics
