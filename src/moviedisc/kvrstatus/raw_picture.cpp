// moviedisc/kvrstatus/raw_picture.cpp: raw picture headers and lines.
#include "moviedisc/kvrstatus/raw_picture.h"

#include <algorithm>
#include <cstdint>

#include "peru/i_in_stream.h"
#include "peru/i_out_stream.h"
#include "peru/stream_error.h"
#include "peru/string_format.h"

namespace moviedisc::kvrstatus {

namespace {

// Reads and writes the raw picture form: an eight-byte header with both sides, then packed pixel
// lines. A reader takes the header first, which refuses impossible sizes, and passes the resulting
// byte count to the pixel reader. Byte order is handled by shifts, so it does not depend on the
// host.
int32_t fromLittleEndian(const uint8_t* bytes) {
    return int32_t(uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
                   uint32_t(bytes[3]) << 24);
}

void toLittleEndian(int32_t value, uint8_t* bytes) {
    for (int i = 0; i < 4; ++i)
        bytes[i] = uint8_t(uint32_t(value) >> (8 * i));
}

}  // namespace

SRawPictureSize readRawPictureSize(peru::IInStream* in, int64_t bytesPerPixelTimes2,
                                   bool evenSides) {
    uint8_t header[8];
    in->readFully(header, sizeof header);
    SRawPictureSize size{fromLittleEndian(header), fromLittleEndian(header + 4)};
    const bool sidesValid = size.width >= 1 && size.width <= kMaxRawPictureSide &&
                            size.height >= 1 && size.height <= kMaxRawPictureSide &&
                            (!evenSides || (size.width % 2 == 0 && size.height % 2 == 0));
    // The factor is doubled so that 1.5 bytes per pixel can be given as 3. With factor 8,
    // 8192x8192 is exactly 256 MiB and passes, while 16384x16384 would be 1 GiB and is refused.
    if (!sidesValid ||
        int64_t(size.width) * size.height * bytesPerPixelTimes2 / 2 > kMaxRawPictureBytes) {
        peru::CStringFormat text(peru::String("Invalid raw picture size %dx%d"));
        text.doInt(size.width);
        text.doInt(size.height);
        throw peru::CStreamError(text.toString(), in->getURI());
    }
    return size;
}

std::vector<uint8_t> readRawPixels(peru::IInStream* in, int32_t byteCount) {
    constexpr int32_t kStep = 4 << 20;
    std::vector<uint8_t> pixels;
    // Ten MiB arrive as steps of 4, 4 and 2; a count of zero or less gives an empty vector without
    // touching the stream.
    while (int32_t(pixels.size()) < byteCount) {
        const int32_t at = int32_t(pixels.size());
        const int32_t count = std::min(kStep, byteCount - at);
        pixels.resize(size_t(at) + size_t(count));
        in->readFully(pixels.data() + at, count);
    }
    return pixels;
}

void writeRawPictureSize(peru::IOutStream* out, int32_t width, int32_t height) {
    uint8_t header[8];
    toLittleEndian(width, header);
    toLittleEndian(height, header + 4);
    out->write(header, sizeof header);
}

void writePackedLines(peru::IOutStream* out, const uint8_t* first, int32_t lineBytes,
                      int32_t lineCount, int32_t lineDelta) {
    // Lines that already lie packed go out in one write, if the total fits the 32-bit count.
    // Otherwise each line is written alone, which skips padding and follows a negative lineDelta
    // backwards through memory.
    if (lineBytes == lineDelta && int64_t(lineBytes) * lineCount <= INT32_MAX) {
        out->write(first, lineBytes * lineCount);
        return;
    }
    for (int32_t line = 0; line < lineCount; ++line)
        out->write(first + int64_t(line) * lineDelta, lineBytes);
}

}  // namespace moviedisc::kvrstatus
