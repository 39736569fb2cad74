// kvr2/common/yuv_pictures.cpp: plane layouts, regions and conversions of
// the YUY2, NV12 and YV12 pictures.
#include "kvr2/common/yuv_pictures.h"

#include <cstring>

#include "kvr2/common/yuv_to_rgb.h"

namespace kvr2::common {

CYUY2Picture::~CYUY2Picture() = default;

void CYUY2Picture::clearRegion(uint8_t* dst, int32_t dstStride, int32_t w, int32_t h) {
    const uint32_t black = 0x80108010u;  // Y 16, chroma 128, little-endian
    for (int32_t row = 0; row < h; ++row) {
        uint8_t* line = dst + static_cast<int64_t>(row) * dstStride;
        for (int32_t i = 0; i < w; ++i)
            std::memcpy(line + i * 4, &black, 4);
    }
}

void CYUY2Picture::copyRegion(uint8_t* dst, int32_t dstStride, int32_t, int32_t, int32_t dstX,
                              int32_t dstY, int32_t x, int32_t y, int32_t w, int32_t h) {
    copyPlaneRows(getImagePlane(0, x, y, w, h), getPlaneRegion(0, x, y, w, h),
                  dst + static_cast<int64_t>(dstStride) * dstY + dstX * 2, dstStride);
}

void CYUY2Picture::reduceByFour() {
    const int32_t width = getWidth();
    const int32_t newWidth = (width / 4) & ~3;
    const int32_t newHeight = (getHeight() / 4) & ~3;
    peru::P<peru::IMemoryBlock> reduced = allocate(newWidth * newHeight * 2);
    const uint8_t* source = data();
    uint8_t* target = reduced->getData();
    // Each new pixel pair is the old pair at pixel 8k of old row 4j.
    for (int32_t j = 0; j < newHeight; ++j)
        for (int32_t k = 0; k < newWidth / 2; ++k)
            std::memcpy(target + (static_cast<int64_t>(j) * newWidth + 2 * k) * 2,
                        source + (static_cast<int64_t>(4 * j) * width + 8 * k) * 2, 4);
    replacePixels(reduced, newWidth, newHeight);
}

void CYUY2Picture::getWholePlane(int32_t, int64_t& offset, int64_t& size) {
    offset = 0;
    size = static_cast<int64_t>(getWidth()) * getHeight() * 2;
}

CYUVPicture::SPlaneRegion CYUY2Picture::getPlaneRegion(int32_t, int32_t x, int32_t y, int32_t w,
                                                       int32_t h) {
    return {(static_cast<int64_t>(y) * getWidth() + x) * 2, static_cast<int64_t>(getWidth()) * 2,
            static_cast<int64_t>(w) * 2, h};
}

bool CYUY2Picture::convert(uint32_t* target) {
    return convertYUY2ToRGB(data(), getWidth(), getHeight(), target);
}

int64_t CYUY2Picture::getBlockSize(int32_t width, int32_t height) const {
    const int64_t pixels = countPixels(width, height);
    return pixels < 0 || width % 2 != 0 ? -1 : pixels * 2;
}

namespace {

// Luma of a 4:2:0 region: rows of w bytes from y x width + x.
CYUVPicture::SPlaneRegion lumaRegion(int32_t width, int32_t x, int32_t y, int32_t w, int32_t h) {
    return {static_cast<int64_t>(y) * width + x, width, w, h};
}

}  // namespace

CNV12Picture::~CNV12Picture() = default;

void CNV12Picture::copyRegion(uint8_t* dst, int32_t dstStride, int32_t chromaOffset, int32_t,
                              int32_t dstX, int32_t dstY, int32_t x, int32_t y, int32_t w,
                              int32_t h) {
    copyPlaneRows(getImagePlane(0, x, y, w, h), getPlaneRegion(0, x, y, w, h),
                  dst + static_cast<int64_t>(dstStride) * dstY + dstX, dstStride);
    copyPlaneRows(getImagePlane(1, x, y, w, h), getPlaneRegion(1, x, y, w, h),
                  dst + static_cast<int64_t>(dstStride) * dstY / 2 + 2 * chromaOffset + dstX,
                  dstStride);
}

void CNV12Picture::getWholePlane(int32_t, int64_t& offset, int64_t& size) {
    offset = static_cast<int64_t>(getWidth()) * getHeight();
    size = offset / 2;
}

CYUVPicture::SPlaneRegion CNV12Picture::getPlaneRegion(int32_t plane, int32_t x, int32_t y,
                                                       int32_t w, int32_t h) {
    const int64_t width = getWidth();
    if (plane == 0)
        return lumaRegion(getWidth(), x, y, w, h);
    return {width * getHeight() + width * y / 2 + x, width, w, h / 2};
}

bool CNV12Picture::convert(uint32_t* target) {
    // Cb is every even byte of the interleaved plane, Cr every odd one.
    const uint8_t* luma = data();
    if (!luma)
        return false;
    const uint8_t* chroma = luma + static_cast<int64_t>(getWidth()) * getHeight();
    return convertYUV420ToRGBStrided(luma, chroma, chroma + 1, 2, getWidth(), getHeight(), target);
}

CYV12Picture::~CYV12Picture() = default;

void CYV12Picture::copyRegion(uint8_t* dst, int32_t dstStride, int32_t chromaOffset,
                              int32_t secondChromaOffset, int32_t dstX, int32_t dstY, int32_t x,
                              int32_t y, int32_t w, int32_t h) {
    copyPlaneRows(getImagePlane(0, x, y, w, h), getPlaneRegion(0, x, y, w, h),
                  dst + static_cast<int64_t>(dstStride) * dstY + dstX, dstStride);
    peru::P<peru::IMemoryBlock> cr = getImagePlane(1, x, y, w, h);
    peru::P<peru::IMemoryBlock> cb = getImagePlane(2, x, y, w, h);
    uint8_t* line = dst + (dstX + static_cast<int64_t>(dstStride) * dstY) / 2 + 2 * chromaOffset;
    const int64_t half = w / 2;
    for (int32_t row = 0; row < h / 2; ++row) {
        std::memcpy(line, cr->getData() + row * half, static_cast<size_t>(half));
        std::memcpy(line + static_cast<int64_t>(dstStride) * (secondChromaOffset / 2),
                    cb->getData() + row * half, static_cast<size_t>(half));
        line += dstStride;
    }
}

void CYV12Picture::getWholePlane(int32_t plane, int64_t& offset, int64_t& size) {
    const int64_t luma = static_cast<int64_t>(getWidth()) * getHeight();
    size = luma / 4;
    offset = plane == 1 ? luma : luma + size;
}

CYUVPicture::SPlaneRegion CYV12Picture::getPlaneRegion(int32_t plane, int32_t x, int32_t y,
                                                       int32_t w, int32_t h) {
    const int64_t width = getWidth();
    if (plane == 0)
        return lumaRegion(getWidth(), x, y, w, h);
    const int64_t luma = width * getHeight();
    return {luma + (plane == 2 ? luma / 4 : 0) + width * y / 4 + x / 2, width / 2, w / 2, h / 2};
}

bool CYV12Picture::convert(uint32_t* target) {
    const int64_t luma = static_cast<int64_t>(getWidth()) * getHeight();
    const uint8_t* y = data();
    if (!y)
        return false;
    return convertYUV420ToRGB(y, y + luma + luma / 4, y + luma, getWidth(), getHeight(), target);
}

}  // namespace kvr2::common
