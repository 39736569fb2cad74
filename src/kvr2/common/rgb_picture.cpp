// kvr2/common/rgb_picture.cpp: region access of RGB pictures.
#include "kvr2/common/rgb_picture.h"

#include <cstdlib>
#include <cstring>

#include "kvr2/common/kvr_error.h"

namespace kvr2::common {

// Gives access to packed pixels of 4 bytes in the block that CPictureBase holds. getPixels and
// getImagePlane keep the stored row order, while copyPixels turns rows so that the top one comes
// first. No method here checks a region against the picture's size, so callers must keep it
// inside.
CRGBPicture::CRGBPicture(const peru::P<peru::IMemoryManager>& memoryManager, double timestamp,
                         const peru::P<peru::IMemoryBlock>& pixels, int32_t width, int32_t height,
                         bool bottomUp)
    : CPictureBase(memoryManager, timestamp, pixels, width, height, bottomUp) {}

CRGBPicture::~CRGBPicture() = default;

peru::P<peru::IMemoryBlock> CRGBPicture::getPixels(int32_t x, int32_t y, int32_t w, int32_t h) {
    // The whole picture is returned as the block itself, so writing to it changes the picture. A
    // part is a new block. With width 10, x = 2 and y = 3, copying starts at byte (3 * 10 + 2) * 4
    // = 128.
    if (x == 0 && y == 0 && w == getWidth() && h == getHeight())
        return getBlock();
    peru::P<peru::IMemoryBlock> region = allocate(w * h * 4);
    const uint8_t* source = data();
    for (int32_t row = 0; row < h; ++row)
        std::memcpy(region->getData() + static_cast<int64_t>(row) * w * 4,
                    source + (static_cast<int64_t>(y + row) * getWidth() + x) * 4,
                    static_cast<size_t>(w) * 4);
    return region;
}

void CRGBPicture::copyPixels(uint8_t* dst, int32_t dstStride, int32_t x, int32_t y, int32_t w,
                             int32_t h) {
    // A caller that counted three bytes a pixel would be written past by a quarter.
    if (w > 0 && h > 0 && std::llabs(dstStride) < int64_t(w) * 4)
        throw CKVRError(peru::String("CRGBPicture: a row stride of ") +
                        peru::String::fromInt(dstStride) + " bytes cannot hold " +
                        peru::String::fromInt(w) + " pixels of 4 bytes");
    const uint8_t* source = data();
    const int64_t stride = static_cast<int64_t>(getWidth()) * 4;
    for (int32_t row = 0; row < h; ++row) {
        // The caller always gets the top row first.
        const int64_t stored = isBottomUp() ? getHeight() - y - 1 - row : y + row;
        std::memcpy(dst + static_cast<int64_t>(row) * dstStride, source + stored * stride + x * 4,
                    static_cast<size_t>(w) * 4);
    }
}

// Already RGB, so no copy is made.
peru::P<IKVRPicture> CRGBPicture::getRGBPicture() { return this; }

peru::P<peru::IMemoryBlock> CRGBPicture::getImagePlane(int32_t plane, int32_t x, int32_t y,
                                                       int32_t nWidth, int32_t nHeight) {
    if (plane != 0)
        return nullptr;
    return getPixels(x, y, nWidth, nHeight);
}

peru::String CRGBPicture::getConverterName() { return peru::String(peru::SNull()); }

// Keeps the first pixel of each 4 by 4 square, without averaging. Leftover rows and columns are
// dropped: 1922 x 1082 becomes 480 x 270.
void CRGBPicture::reduceByFour() {
    const int32_t width = getWidth() / 4;
    const int32_t height = getHeight() / 4;
    peru::P<peru::IMemoryBlock> reduced = allocate(width * height * 4);
    const auto* source = reinterpret_cast<const uint32_t*>(data());
    auto* target = reinterpret_cast<uint32_t*>(reduced->getData());
    for (int32_t j = 0; j < height; ++j)
        for (int32_t i = 0; i < width; ++i)
            target[j * width + i] = source[static_cast<int64_t>(4 * j) * getWidth() + 4 * i];
    // Must come last, because the loop reads the old block with the old width.
    replacePixels(reduced, width, height);
}

int64_t CRGBPicture::getBlockSize(int32_t width, int32_t height) const {
    const int64_t pixels = countPixels(width, height);
    // Passes a negative count on as exactly -1. A 1920 x 1080 picture needs 8,294,400 bytes.
    return pixels < 0 ? -1 : pixels * 4;
}

}  // namespace kvr2::common
