// peru/gui/format/jpg/exif_tags.h: the few EXIF tags a photo's reader needs (orientation,
// camera model, dates), read from the TIFF block of an EXIF segment by bounded walks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "peru_gui_format_export.h"

namespace peru::gui::format::jpg {

/// Tags of one EXIF block. A tag that is absent, of an unexpected type or outside the
/// block keeps its default.
struct SExifTags {
    /// 1 to 8 as EXIF numbers them (6: turn a quarter clockwise to show upright, 8: a
    /// quarter anticlockwise, 3: half a turn); 1 when absent or out of range.
    int orientation = 1;
    bool hasOrientation = false;
    std::string model;             ///< "Model" of the first IFD (0x0110)
    std::string dateTime;          ///< "DateTime" of the first IFD (0x0132)
    std::string dateTimeOriginal;  ///< "DateTimeOriginal" of the EXIF IFD (0x9003)
};

/// The tags of the TIFF block `tiff` (the bytes after "Exif\0\0": byte order, 42, the
/// offset of the first IFD). Entry counts, offsets and value lengths come from the
/// file: each is checked against `size` before it is followed, and an IFD is visited
/// once. Never reads outside `size` bytes; any thread.
PERU_GUI_FORMAT_EXPORT SExifTags readExifTags(const uint8_t* tiff, size_t size);

}  // namespace peru::gui::format::jpg
