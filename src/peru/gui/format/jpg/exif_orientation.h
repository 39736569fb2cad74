// peru/gui/format/jpg/exif_orientation.h: the EXIF orientation of a JPEG's bytes, read
// from its EXIF segments without decoding the picture.
#pragma once

#include <cstddef>
#include <cstdint>

#include "peru_gui_format_export.h"

namespace peru::gui::format::jpg {

/// The orientation tag (0x0112) of the first IFD of the first EXIF segment before
/// the picture data that holds one, segments walked as libjpeg walks them
/// (`readJpegHeader`): 1 to 8 as EXIF numbers them (6: turn a quarter clockwise to
/// show upright, 8: a quarter anticlockwise, 3: half a turn). 1 when the bytes hold
/// no JPEG, no EXIF, no such tag or a value out of range. Never reads outside
/// `size` bytes; any thread.
PERU_GUI_FORMAT_EXPORT int readExifOrientation(const uint8_t* data, size_t size);

}  // namespace peru::gui::format::jpg
