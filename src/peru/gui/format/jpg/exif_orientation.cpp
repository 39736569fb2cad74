// peru/gui/format/jpg/exif_orientation.cpp: the orientation of the header the segment
// walker reads, the one every reader of a photo's tags shares.
#include "peru/gui/format/jpg/exif_orientation.h"

#include "peru/gui/format/jpg/jpeg_segments.h"

namespace peru::gui::format::jpg {

int readExifOrientation(const uint8_t* data, size_t size) {
    return readJpegHeader(data, size).tags.orientation;
}

}  // namespace peru::gui::format::jpg
