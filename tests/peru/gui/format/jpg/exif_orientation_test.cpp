// The EXIF orientation read from a JPEG's bytes: both byte orders, the tag among
// others, and bytes that hold no usable tag; the texts of the tag reader.
#include "peru/gui/format/jpg/exif_orientation.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "peru/gui/format/jpg/exif_tags.h"

namespace peru::gui::format::jpg {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes big16(unsigned value) { return {uint8_t(value >> 8), uint8_t(value)}; }

/// SOI, a JFIF segment, then an APP1 "Exif" segment around `tiff`, then the start of
/// the picture data.
Bytes jpegWithExif(const Bytes& tiff) {
    Bytes bytes = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 'J', 'F'};
    const Bytes length = big16(unsigned(tiff.size() + 8));
    bytes.insert(bytes.end(), {0xFF, 0xE1});
    bytes.insert(bytes.end(), length.begin(), length.end());
    bytes.insert(bytes.end(), {'E', 'x', 'i', 'f', 0, 0});
    bytes.insert(bytes.end(), tiff.begin(), tiff.end());
    bytes.insert(bytes.end(), {0xFF, 0xDA, 0x00, 0x02});
    return bytes;
}

/// A TIFF block whose first IFD holds a width entry and then the orientation.
Bytes tiff(bool bigEndian, uint16_t type, uint16_t orientation) {
    auto put16 = [&](Bytes& out, unsigned v) {
        if (bigEndian)
            out.insert(out.end(), {uint8_t(v >> 8), uint8_t(v)});
        else
            out.insert(out.end(), {uint8_t(v), uint8_t(v >> 8)});
    };
    auto put32 = [&](Bytes& out, uint32_t v) {
        put16(out, bigEndian ? v >> 16 : v & 0xFFFF);
        put16(out, bigEndian ? v & 0xFFFF : v >> 16);
    };
    Bytes out = bigEndian ? Bytes{'M', 'M'} : Bytes{'I', 'I'};
    put16(out, 42);
    put32(out, 8);
    put16(out, 2);
    for (const auto& [tag, value] :
         {std::pair<unsigned, unsigned>{0x0100, 640}, {0x0112, orientation}}) {
        put16(out, tag);
        put16(out, tag == 0x0112 ? type : 3);
        put32(out, 1);
        if (tag == 0x0112 && type == 4) {
            put32(out, value);
        } else {
            put16(out, value);
            put16(out, 0);
        }
    }
    put32(out, 0);
    return out;
}

TEST(ExifOrientationTest, ReadsTheTagOrSaysUpright) {
    const Bytes turned = jpegWithExif(tiff(false, 3, 6));
    Bytes cut(turned.begin(), turned.begin() + 30);
    Bytes noExif = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 'J', 'F', 0xFF, 0xDA, 0x00, 0x02};
    Bytes badLength = turned;
    badLength[10] = 0xFF;  // the APP1 length reaches past the end
    const struct {
        const char* what;
        Bytes bytes;
        int orientation;
    } cases[] = {
        {"little-endian", turned, 6},
        {"big-endian", jpegWithExif(tiff(true, 3, 8)), 8},
        {"half a turn", jpegWithExif(tiff(false, 3, 3)), 3},
        {"a long instead of a short", jpegWithExif(tiff(false, 4, 6)), 6},
        {"a long, big-endian", jpegWithExif(tiff(true, 4, 8)), 8},
        {"a byte", jpegWithExif(tiff(false, 1, 3)), 3},
        {"a signed short", jpegWithExif(tiff(false, 8, 6)), 1},
        {"out of range", jpegWithExif(tiff(true, 3, 9)), 1},
        {"no EXIF segment", noExif, 1},
        {"cut inside the segment", cut, 1},
        {"a length past the end", badLength, 1},
        {"no JPEG", Bytes{'G', 'I', 'F', '8', '9', 'a'}, 1},
        {"empty", Bytes{}, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readExifOrientation(c.bytes.data(), c.bytes.size()), c.orientation) << c.what;
}

// Texts inside the block are read, those that reach past it are not, and an EXIF IFD
// that is the first IFD again is not walked twice.
TEST(ExifTagsTest, ReadsTextsInsideTheBlockOnly) {
    auto le16 = [](Bytes& out, unsigned v) {
        out.insert(out.end(), {uint8_t(v), uint8_t(v >> 8)});
    };
    auto le32 = [&](Bytes& out, uint32_t v) {
        le16(out, v & 0xFFFF);
        le16(out, v >> 16);
    };
    auto entry = [&](Bytes& out, unsigned tag, unsigned type, uint32_t count, uint32_t value) {
        le16(out, tag);
        le16(out, type);
        le32(out, count);
        le32(out, value);
    };
    Bytes block = {'I', 'I', 42, 0, 8, 0, 0, 0};
    le16(block, 4);
    entry(block, 0x0110, 2, 6, 62);           // "Model" at 62, inside
    entry(block, 0x0132, 2, 20, 0xFFFFFFF0);  // "DateTime" wrapping past the end
    entry(block, 0x0112, 3, 1, 6);
    entry(block, 0x8769, 4, 1, 8);  // the EXIF IFD is the first one again
    le32(block, 0);
    block.insert(block.end(), {'C', 'a', 'm', 0, 'x', 'x'});
    const SExifTags tags = readExifTags(block.data(), block.size());
    EXPECT_EQ(tags.model, "Cam");
    EXPECT_EQ(tags.dateTime, "");
    EXPECT_EQ(tags.dateTimeOriginal, "");
    EXPECT_EQ(tags.orientation, 6);
    const SExifTags cut = readExifTags(block.data(), 60);  // the model's text cut off
    EXPECT_EQ(cut.model, "");
    EXPECT_EQ(cut.orientation, 6);
}

}  // namespace
}  // namespace peru::gui::format::jpg
