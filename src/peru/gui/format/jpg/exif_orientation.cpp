// peru/gui/format/jpg/exif_orientation.cpp: walking a JPEG's marker segments to its
// EXIF segment, whose TIFF block the tag reader walks.
#include "peru/gui/format/jpg/exif_orientation.h"

#include <cstring>

#include "peru/gui/format/jpg/exif_tags.h"

namespace peru::gui::format::jpg {

namespace {

constexpr int kUpright = 1;

}  // namespace

int readExifOrientation(const uint8_t* data, size_t size) {
    if (!data || size < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return kUpright;
    size_t at = 2;
    // Segments up to the picture data: each a marker, a 16-bit length that counts
    // itself, and its bytes.
    while (at + 4 <= size) {
        if (data[at] != 0xFF)
            return kUpright;
        const uint8_t marker = data[at + 1];
        if (marker == 0xFF) {  // fill byte before a marker
            ++at;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9)  // start of scan, end of image
            return kUpright;
        const size_t length = size_t(data[at + 2]) << 8 | data[at + 3];
        if (length < 2 || length > size - at - 2)
            return kUpright;
        const uint8_t* body = data + at + 4;
        const size_t bodySize = length - 2;
        if (marker == 0xE1 && bodySize >= 6 && std::memcmp(body, "Exif\0\0", 6) == 0)
            return readExifTags(body + 6, bodySize - 6).orientation;
        at += 2 + length;
    }
    return kUpright;
}

}  // namespace peru::gui::format::jpg
