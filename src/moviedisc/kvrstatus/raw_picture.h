// moviedisc/kvrstatus/raw_picture.h: the header of the raw picture forms and
// the limits a reader checks before it allocates.
#pragma once

#include <cstdint>
#include <vector>

namespace peru {
class IInStream;
class IOutStream;
}  // namespace peru

namespace moviedisc::kvrstatus {

/// Pictures read from outside are at most this wide and high.
constexpr int32_t kMaxRawPictureSide = 16384;
/// ... and hold at most this many bytes.
constexpr int64_t kMaxRawPictureBytes = int64_t(256) << 20;

struct SRawPictureSize {
    int32_t width;
    int32_t height;
};

/// Reads the int32 little-endian width and height and checks them: 1 to
/// kMaxRawPictureSide each, even for 4:2:0 pictures, and at most
/// kMaxRawPictureBytes for `bytesPerPixelTimes2` / 2 bytes per pixel.
/// Raises `peru::CStreamError` naming the size.
SRawPictureSize readRawPictureSize(peru::IInStream* in, int64_t bytesPerPixelTimes2,
                                   bool evenSides);
/// Reads `byteCount` bytes of pixels; the memory grows as the bytes arrive,
/// so a header that promises more than comes costs no large allocation.
std::vector<uint8_t> readRawPixels(peru::IInStream* in, int32_t byteCount);
void writeRawPictureSize(peru::IOutStream* out, int32_t width, int32_t height);
/// Writes `lineCount` lines of `lineBytes` bytes each, `lineDelta` apart.
void writePackedLines(peru::IOutStream* out, const uint8_t* first, int32_t lineBytes,
                      int32_t lineCount, int32_t lineDelta);

}  // namespace moviedisc::kvrstatus
