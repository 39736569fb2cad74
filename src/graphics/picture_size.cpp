// graphics/picture_size.cpp
#include "graphics/picture_size.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace graphics {

namespace {

uint32_t bigEndian32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
uint32_t bigEndian16(const unsigned char* p) { return uint32_t(p[0]) << 8 | p[1]; }
uint32_t littleEndian16(const unsigned char* p) { return p[0] | uint32_t(p[1]) << 8; }
int32_t littleEndian32(const unsigned char* p) {
    return static_cast<int32_t>(p[0] | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                                uint32_t(p[3]) << 24);
}

/// An unsigned number of `size` bytes (2, 4 or 8) in the file's byte order.
uint64_t tiffNumber(const unsigned char* p, size_t size, bool little) {
    uint64_t value = 0;
    for (size_t i = 0; i < size; ++i)
        value = value << 8 | p[little ? size - 1 - i : i];
    return value;
}

/// The first image's ImageWidth and ImageLength tags, in a classic TIFF (32-bit offsets,
/// 12-byte entries) or a BigTIFF (64-bit offsets, 20-byte entries), either byte order. The
/// first directory is the one the decoder reads.
bool readTiffSize(const unsigned char* bytes, size_t length, int64_t& width, int64_t& height) {
    const bool little = bytes[0] == 'I';
    const uint64_t version = tiffNumber(bytes + 2, 2, little);
    const bool big = version == 43;
    if (version != 42 && !big)
        return false;
    if (big && (length < 16 || tiffNumber(bytes + 4, 2, little) != 8 ||
                tiffNumber(bytes + 6, 2, little) != 0))
        return false;
    const size_t offsetSize = big ? 8 : 4;
    const size_t countSize = big ? 8 : 2;
    const size_t entrySize = big ? 20 : 12;
    const uint64_t directory = tiffNumber(bytes + (big ? 8 : 4), offsetSize, little);
    if (directory > length || length - directory < countSize)
        return false;
    const uint64_t count = tiffNumber(bytes + directory, countSize, little);
    const uint64_t first = directory + countSize;
    if (count > (length - first) / entrySize)
        return false;
    width = height = -1;
    for (uint64_t i = 0; i < count; ++i) {
        const unsigned char* entry = bytes + first + i * entrySize;
        const uint64_t tag = tiffNumber(entry, 2, little);
        if (tag != 256 && tag != 257)
            continue;
        // A size is one SHORT, LONG or (BigTIFF) LONG8, held in the entry itself.
        const uint64_t type = tiffNumber(entry + 2, 2, little);
        const size_t size = type == 3 ? 2 : type == 4 ? 4 : type == 16 && big ? 8 : 0;
        if (size == 0 || tiffNumber(entry + 4, offsetSize, little) != 1)
            return false;
        const uint64_t value = tiffNumber(entry + 4 + offsetSize, size, little);
        // Beyond any budget; kept below the overflow of width * height. Of a tag given
        // twice the larger counts, whichever the decoder takes.
        const int64_t kept = int64_t(std::min<uint64_t>(value, uint64_t(1) << 31));
        int64_t& side = tag == 256 ? width : height;
        side = std::max(side, kept);
    }
    return width >= 0 && height >= 0;
}

/// The first start-of-frame marker's size.
bool readJpegSize(const unsigned char* bytes, size_t length, int64_t& width, int64_t& height) {
    size_t at = 2;
    while (at + 4 <= length) {
        if (bytes[at] != 0xFF)
            return false;
        const unsigned char marker = bytes[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        const size_t segment = bigEndian16(bytes + at + 2);
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 &&
                                  marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            if (at + 9 > length)
                return false;
            height = bigEndian16(bytes + at + 5);
            width = bigEndian16(bytes + at + 7);
            return true;
        }
        if (segment < 2)
            return false;
        at += 2 + segment;
    }
    return false;
}

}  // namespace

bool readPictureSize(const unsigned char* bytes, size_t length, int64_t& width, int64_t& height) {
    static const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static const unsigned char jng[] = {0x8B, 'J', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (length >= 24 && (!std::memcmp(bytes, png, 8) || !std::memcmp(bytes, jng, 8))) {
        width = bigEndian32(bytes + 16);
        height = bigEndian32(bytes + 20);
        return true;
    }
    if (length >= 4 && bytes[0] == 0xFF && bytes[1] == 0xD8)
        return readJpegSize(bytes, length, width, height);
    if (length >= 26 && bytes[0] == 'B' && bytes[1] == 'M') {
        width = std::abs(int64_t(littleEndian32(bytes + 18)));
        height = std::abs(int64_t(littleEndian32(bytes + 22)));
        return true;
    }
    if (length >= 10 && (!std::memcmp(bytes, "GIF87a", 6) || !std::memcmp(bytes, "GIF89a", 6))) {
        width = littleEndian16(bytes + 6);
        height = littleEndian16(bytes + 8);
        return true;
    }
    if (length >= 8 && (!std::memcmp(bytes, "II", 2) || !std::memcmp(bytes, "MM", 2)))
        return readTiffSize(bytes, length, width, height);
    if (length >= 6 && bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 1 && bytes[3] == 0) {
        // Icons: every image of the directory is at most 256 pixels square
        // by the header; embedded PNGs are checked by their decoder's limits.
        width = 256;
        height = 256 * int64_t(littleEndian16(bytes + 4));
        return true;
    }
    return false;
}

bool isPictureWithinBudget(const unsigned char* bytes, size_t length) {
    int64_t width = 0;
    int64_t height = 0;
    // Divided, not multiplied: two 32-bit sides would overflow the product.
    return readPictureSize(bytes, length, width, height) && width > 0 && height > 0 &&
           width <= kMaxPicturePixels / height;
}

}  // namespace graphics
