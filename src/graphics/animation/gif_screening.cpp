// graphics/animation/gif_screening.cpp
#include "graphics/animation/gif_screening.h"

#include <algorithm>
#include <cstring>

namespace graphics::animation {

namespace {

// Adds up what a GIF declares by hopping from block to block, without decompressing pixels. After
// the header and global colour table, extensions are skipped and image descriptors counted, and
// the walk ends at the first other byte or at the end of the data.
uint32_t littleEndian16(const unsigned char* p) { return p[0] | uint32_t(p[1]) << 8; }

/// Skips data sub-blocks up to their terminator; false when cut short.
bool skipSubBlocks(const unsigned char* bytes, size_t length, size_t& at) {
    while (at < length) {
        const size_t size = bytes[at++];
        if (size == 0)
            return true;
        // This may land beyond the end; the loop test then stops the walk before another byte is
        // read.
        at += size;
    }
    return false;
}

size_t colourTableBytes(unsigned char flags) {
    // The low three bits give the table size: flags 0x87 mean 2 << 7 = 256 colours, 768 bytes.
    return (flags & 0x80) ? 3 * (size_t(2) << (flags & 7)) : 0;
}

}  // namespace

bool outlineGif(const unsigned char* bytes, size_t length, SGifOutline& outline) {
    outline = SGifOutline();
    if (length < 13 || (std::memcmp(bytes, "GIF87a", 6) && std::memcmp(bytes, "GIF89a", 6)))
        return false;
    outline.canvasWidth = littleEndian16(bytes + 6);
    outline.canvasHeight = littleEndian16(bytes + 8);
    size_t at = 13 + colourTableBytes(bytes[10]);
    while (at < length) {
        const unsigned char kind = bytes[at++];
        if (kind == 0x21) {  // extension: label, then sub-blocks
            ++at;
            if (!skipSubBlocks(bytes, length, at))
                break;
        } else if (kind == 0x2C) {  // image descriptor
            if (at + 9 > length)
                break;
            const int64_t left = littleEndian16(bytes + at);
            const int64_t top = littleEndian16(bytes + at + 2);
            const int64_t width = littleEndian16(bytes + at + 4);
            const int64_t height = littleEndian16(bytes + at + 6);
            at += 9 + colourTableBytes(bytes[at + 8]) + 1;  // + LZW code size
            // Counted before its data is skipped, so a frame cut short in its data is included.
            ++outline.frames;
            outline.framePixels += width * height;
            // On a screen 100 wide, a frame at left 90 with width 20 grows the canvas to 110.
            outline.canvasWidth = std::max(outline.canvasWidth, left + width);
            outline.canvasHeight = std::max(outline.canvasHeight, top + height);
            if (!skipSubBlocks(bytes, length, at))
                break;
        } else {  // trailer, or bytes the decoder stops at too
            break;
        }
    }
    return true;
}

}  // namespace graphics::animation
