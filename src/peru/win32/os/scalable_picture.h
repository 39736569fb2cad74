// peru/win32/os/scalable_picture.h: SVG pictures (scalable theme icons)
// rendered at a given size through gdk-pixbuf and its librsvg loader.
#pragma once

#include <cstdint>
#include <string>

#include "peru/win32/os/picture_file.h"
#include "peru_export.h"

namespace peru::win32::os {

/// Renders the SVG file at `path` to fit `width` x `height` (its aspect kept;
/// each side 1 to 1024). False, with nothing printed, when the file is
/// missing, is no SVG or cannot be rendered.
PERU_EXPORT bool renderScalablePicture(const std::string& path, int32_t width, int32_t height,
                                       SPicturePixels& pixels);

}  // namespace peru::win32::os
