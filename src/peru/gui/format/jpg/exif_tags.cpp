// peru/gui/format/jpg/exif_tags.cpp: the TIFF block of an EXIF segment read in its own
// byte order, its first IFD and the EXIF IFD it points to.
#include "peru/gui/format/jpg/exif_tags.h"

#include <cstring>

namespace peru::gui::format::jpg {

namespace {

constexpr uint16_t kModelTag = 0x0110;
constexpr uint16_t kOrientationTag = 0x0112;
constexpr uint16_t kDateTimeTag = 0x0132;
constexpr uint16_t kExifIfdTag = 0x8769;
constexpr uint16_t kDateTimeOriginalTag = 0x9003;
constexpr uint16_t kByteType = 1;
constexpr uint16_t kAsciiType = 2;
constexpr uint16_t kShortType = 3;
constexpr uint16_t kLongType = 4;
// EXIF texts are short (dates are 20 bytes); a longer one is not worth copying.
constexpr uint32_t kMaxText = 256;

class CTiffBlock {
public:
    CTiffBlock(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    bool readOrder() {
        if (!m_data || m_size < 8)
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
    /// The first value of an unsigned entry (BYTE, SHORT or LONG), which stands in the
    /// entry itself: cameras and editors store the orientation in any of the three.
    bool readUnsigned(size_t entry, uint16_t type, uint32_t& value) const {
        uint16_t shortValue = 0;
        switch (type) {
        case kByteType:
            if (entry + 8 >= m_size)
                return false;
            value = m_data[entry + 8];
            return true;
        case kShortType:
            if (!read16(entry + 8, shortValue))
                return false;
            value = shortValue;
            return true;
        case kLongType:
            return read32(entry + 8, value);
        default:
            return false;
        }
    }
    bool read32(size_t at, uint32_t& value) const {
        uint16_t first = 0, second = 0;
        if (!read16(at, first) || !read16(at + 2, second))
            return false;
        value = m_big ? uint32_t(first) << 16 | second : uint32_t(second) << 16 | first;
        return true;
    }
    /// The text of an ASCII entry at `entry`, up to its first zero; empty when it
    /// does not lie inside the block.
    std::string readText(size_t entry) const {
        uint32_t count = 0, offset = 0;
        if (!read32(entry + 4, count) || count == 0 || count > kMaxText)
            return {};
        size_t at = entry + 8;
        if (count > 4) {
            if (!read32(entry + 8, offset))
                return {};
            at = offset;
        }
        if (at > m_size || m_size - at < count)
            return {};
        const auto* text = reinterpret_cast<const char*>(m_data + at);
        return std::string(text, strnlen(text, count));
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    bool m_big = false;
};

}  // namespace

SExifTags readExifTags(const uint8_t* data, size_t size) {
    SExifTags tags;
    CTiffBlock tiff(data, size);
    uint32_t ifd = 0;
    if (!tiff.readOrder() || !tiff.read32(4, ifd))
        return tags;
    uint32_t exifIfd = 0;
    // The first IFD, then the EXIF IFD it names (never the first one again).
    for (int pass = 0; pass < 2; ++pass) {
        uint16_t entries = 0;
        if (!tiff.read16(ifd, entries))
            return tags;
        for (uint32_t i = 0; i < entries; ++i) {
            const size_t entry = size_t(ifd) + 2 + size_t(i) * 12;
            uint16_t tag = 0, type = 0;
            if (!tiff.read16(entry, tag) || !tiff.read16(entry + 2, type))
                break;
            if (pass == 0 && tag == kOrientationTag) {
                uint32_t value = 0;
                if (tiff.readUnsigned(entry, type, value) && value >= 1 && value <= 8) {
                    tags.orientation = int(value);
                    tags.hasOrientation = true;
                }
            } else if (pass == 0 && tag == kExifIfdTag && type == kLongType) {
                tiff.read32(entry + 8, exifIfd);
            } else if (type == kAsciiType) {
                if (pass == 0 && tag == kModelTag)
                    tags.model = tiff.readText(entry);
                else if (pass == 0 && tag == kDateTimeTag)
                    tags.dateTime = tiff.readText(entry);
                else if (pass == 1 && tag == kDateTimeOriginalTag)
                    tags.dateTimeOriginal = tiff.readText(entry);
            }
        }
        if (exifIfd == 0 || exifIfd == ifd)
            break;
        ifd = exifIfd;
    }
    return tags;
}

}  // namespace peru::gui::format::jpg
