// peru/gui/format/jpg/exif_orientation.cpp: walking a JPEG's marker segments to its
// EXIF segment, then the TIFF header and the first IFD to the orientation entry.
#include "peru/gui/format/jpg/exif_orientation.h"

#include <cstring>

namespace peru::gui::format::jpg {

namespace {

constexpr int kUpright = 1;
constexpr uint16_t kOrientationTag = 0x0112;
constexpr uint16_t kShortType = 3;

/// The TIFF block of an EXIF segment, read in its own byte order.
class CTiffBlock {
public:
    CTiffBlock(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    bool readOrder() {
        if (m_size < 8)
            return false;
        if (m_data[0] == 'I' && m_data[1] == 'I')
            m_big = false;
        else if (m_data[0] == 'M' && m_data[1] == 'M')
            m_big = true;
        else
            return false;
        uint16_t magic = 0;
        return read16(2, magic) && magic == 42;
    }
    bool read16(size_t at, uint16_t& value) const {
        if (at > m_size || m_size - at < 2)
            return false;
        value = m_big ? uint16_t(m_data[at] << 8 | m_data[at + 1])
                      : uint16_t(m_data[at + 1] << 8 | m_data[at]);
        return true;
    }
    bool read32(size_t at, uint32_t& value) const {
        uint16_t first = 0, second = 0;
        if (!read16(at, first) || !read16(at + 2, second))
            return false;
        value = m_big ? uint32_t(first) << 16 | second : uint32_t(second) << 16 | first;
        return true;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    bool m_big = false;
};

int orientationOfTiff(const uint8_t* data, size_t size) {
    CTiffBlock tiff(data, size);
    uint32_t ifd = 0;
    uint16_t entries = 0;
    if (!tiff.readOrder() || !tiff.read32(4, ifd) || !tiff.read16(ifd, entries))
        return kUpright;
    for (uint32_t i = 0; i < entries; ++i) {
        const size_t entry = size_t(ifd) + 2 + size_t(i) * 12;
        uint16_t tag = 0, type = 0, value = 0;
        if (!tiff.read16(entry, tag) || !tiff.read16(entry + 2, type))
            return kUpright;
        if (tag != kOrientationTag)
            continue;
        if (type != kShortType || !tiff.read16(entry + 8, value) || value < 1 || value > 8)
            return kUpright;
        return value;
    }
    return kUpright;
}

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
            return orientationOfTiff(body + 6, bodySize - 6);
        at += 2 + length;
    }
    return kUpright;
}

}  // namespace peru::gui::format::jpg
