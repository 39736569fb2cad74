// platform/twain/frame_pixels.cpp
#include "platform/twain/frame_pixels.h"

#include <algorithm>
#include <cstring>

namespace twain {

namespace {

int32_t samplesPerPixel(EFrameKind kind) { return kind == EFrameKind::Rgb ? 3 : 1; }

/// Sample `index` of a line at `depth`, as 8 bits; depth 1 gives 0 or 255
/// for a clear or set bit.
uint8_t sampleAt(const uint8_t* line, int32_t index, int32_t depth) {
    switch (depth) {
    // The leftmost pixel is the highest bit: index 10 reads bit 5 of byte 1.
    case 1:
        return (line[index / 8] >> (7 - index % 8)) & 1 ? 255 : 0;
    case 16: {
        uint16_t value;
        // Copied because the line may not be aligned for 16-bit access. The value is in the host's
        // byte order, and its high byte is kept: 0x1234 gives 0x12.
        std::memcpy(&value, line + 2 * int64_t(index), sizeof value);
        return static_cast<uint8_t>(value >> 8);
    }
    default:
        return line[index];
    }
}

/// The RGB channel a single-colour pass fills; -1 for the others.
int channelOf(EFrameKind kind) {
    switch (kind) {
    case EFrameKind::Red:
        return 0;
    case EFrameKind::Green:
        return 1;
    case EFrameKind::Blue:
        return 2;
    default:
        return -1;
    }
}

// Width and height must not exceed those of the frame, since nothing is checked here. A
// single-colour pass writes only its own channel, so three passes over the same buffer add up to
// one picture.
void fillFromFrame(const SFrame& frame, int32_t width, int32_t height, uint8_t* out) {
    const int channel = channelOf(frame.kind);
    for (int32_t y = 0; y < height; ++y) {
        // Input lines are bytesPerLine apart, padding included, while output rows are packed at 3
        // bytes a pixel. The 64-bit products keep large pictures from overflowing.
        const uint8_t* line = frame.bytes.data() + int64_t(y) * frame.bytesPerLine;
        uint8_t* row = out + int64_t(y) * width * 3;
        for (int32_t x = 0; x < width; ++x) {
            uint8_t* pixel = row + int64_t(x) * 3;
            if (frame.kind == EFrameKind::Rgb) {
                // Samples are interleaved, so pixel 2 uses samples 6, 7 and 8. At depth 1 colour
                // bits are not inverted, unlike the grey branch below.
                for (int c = 0; c < 3; ++c)
                    pixel[c] = sampleAt(line, x * 3 + c, frame.depth);
            } else if (channel >= 0) {
                pixel[channel] = sampleAt(line, x, frame.depth);
            } else {
                uint8_t value = sampleAt(line, x, frame.depth);
                // A set bit of a line-art frame is black.
                if (frame.depth == 1)
                    value = static_cast<uint8_t>(255 - value);
                pixel[0] = pixel[1] = pixel[2] = value;
            }
        }
    }
}

}  // namespace

int32_t SFrame::lineCount() const {
    if (bytesPerLine <= 0)
        return 0;
    // An incomplete last line is not counted: 1000 bytes at 300 a line are 3 lines.
    return static_cast<int32_t>(std::min<int64_t>(int64_t(bytes.size()) / bytesPerLine, INT32_MAX));
}

bool isReadableFrame(EFrameKind kind, int32_t depth, int32_t pixelsPerLine, int32_t bytesPerLine) {
    if (depth != 1 && depth != 8 && depth != 16)
        return false;
    if (pixelsPerLine <= 0 || bytesPerLine <= 0)
        return false;
    const int64_t bits = int64_t(pixelsPerLine) * samplesPerPixel(kind) * depth;
    // Rounds up to whole bytes: 10 RGB pixels at depth 1 are 30 bits and need 4 bytes. Longer
    // lines pass as padded ones.
    return (bits + 7) / 8 <= bytesPerLine;
}

// Frames should already meet isReadableFrame, because the lines are read without further checks.
std::vector<uint8_t> toRgbRows(const std::vector<SFrame>& frames, int32_t& width,
                               int32_t& height) {
    width = frames.empty() ? 0 : frames.front().pixelsPerLine;
    // Starts at the maximum so that the first frame sets the height. The smallest size wins:
    // passes of 300 and 298 lines give 298 rows.
    height = frames.empty() ? 0 : INT32_MAX;
    for (const SFrame& frame : frames) {
        width = std::min(width, frame.pixelsPerLine);
        height = std::min(height, frame.lineCount());
    }
    // Zero filled, so a channel that no pass delivers stays 0. Without frames the result is empty.
    std::vector<uint8_t> rows(size_t(width) * size_t(height) * 3);
    for (const SFrame& frame : frames)
        fillFromFrame(frame, width, height, rows.data());
    return rows;
}

}  // namespace twain
