// graphics/components/acquired_picture.h: pictures from outside as the
// editor and the acquisition dialog take them: decoded only within the pixel
// budget, and scaled down to a largest side.
#pragma once

#include <cstddef>
#include <cstdint>

#include <wx/bitmap.h>
#include <wx/string.h>

#include "graphics_components_export.h"

namespace graphics::components {

/// The picture of `bytes` in any format the toolkit reads; the null bitmap
/// when they do not decode or declare more pixels than the budget (checked
/// from the header, before anything is allocated). Main thread only.
GRAPHICS_COMPONENTS_EXPORT wxBitmap decodePicture(const uint8_t* bytes, size_t size);

/// The picture of the file at `path`, as `decodePicture`; the null bitmap
/// when the file cannot be read.
GRAPHICS_COMPONENTS_EXPORT wxBitmap loadPictureFile(const wxString& path);

/// `bitmap` itself when it fits `side` x `side`, else rescaled with high
/// quality to the largest size of its aspect ratio that fits.
GRAPHICS_COMPONENTS_EXPORT wxBitmap fitIntoSquare(const wxBitmap& bitmap, int side);

}  // namespace graphics::components
