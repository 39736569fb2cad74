// platform/twain/frame_pixels.h: the bytes of a device's frames (gray or
// colour, depth 1, 8 or 16, one frame or three single-colour passes) turned
// into 8-bit RGB rows.
#pragma once

#include <cstdint>
#include <vector>

namespace twain {

/// Which part of the picture one frame holds.
enum class EFrameKind { Gray, Rgb, Red, Green, Blue };

/// One frame as the device delivered it: its layout and its bytes (whole
/// lines; a partial last line is ignored).
struct SFrame {
    EFrameKind kind = EFrameKind::Gray;
    int32_t depth = 8;
    int32_t pixelsPerLine = 0;
    int32_t bytesPerLine = 0;
    std::vector<uint8_t> bytes;

    /// The complete lines the bytes hold.
    int32_t lineCount() const;
};

/// Whether a frame of this depth and kind can be read: depth 1, 8 or 16,
/// and bytes per line enough for the pixels.
bool isReadableFrame(EFrameKind kind, int32_t depth, int32_t pixelsPerLine, int32_t bytesPerLine);

/// The picture of `frames` (one gray or RGB frame, or red, green and blue
/// passes in any order) as rows of width x 3 bytes; as many rows as the
/// shortest frame holds. Gray depth 1 is black for a set bit, as SANE
/// defines it; 16-bit samples are in the machine's byte order and keep
/// their high byte. `frames` must be readable.
std::vector<uint8_t> toRgbRows(const std::vector<SFrame>& frames, int32_t& width,
                               int32_t& height);

}  // namespace twain
