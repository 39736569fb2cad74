// graphics/components/tiff_picture.h: TIFF pictures decoded by libtiff itself, so that a
// damaged one is told apart: the toolkit's TIFF reader goes on past decoding errors and
// hands out what it got.
#pragma once

#include <cstddef>
#include <cstdint>

#include <wx/image.h>

#include "graphics_components_export.h"

namespace graphics::components {

/// True for bytes that start a TIFF or BigTIFF header, in either byte order.
GRAPHICS_COMPONENTS_EXPORT bool isTiff(const uint8_t* bytes, size_t size);

/// The first picture of the TIFF in `bytes` (alpha kept where the file has it); the null
/// image when libtiff reports any error on the way or the picture is over the pixel budget.
/// Errors stay with this decoding (no process-wide libtiff handler is used). Any thread.
GRAPHICS_COMPONENTS_EXPORT wxImage decodeTiff(const uint8_t* bytes, size_t size);

}  // namespace graphics::components
