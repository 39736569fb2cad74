// kvr2/common/yuv_picture.cpp: the cached RGB form, planes and 4:2:0 parts.
#include "kvr2/common/yuv_picture.h"

#include <cstring>

#include "kvr2/common/kvr_error.h"
#include "peru/memory_block.h"

namespace kvr2::common {

CYUVPicture::~CYUVPicture() = default;

const peru::P<CRGBPicture>& CYUVPicture::ensureRGB() {
    if (m_rgbPicture)
        return m_rgbPicture;
    const int32_t width = getWidth();
    const int32_t height = getHeight();
    const int64_t bytes = static_cast<int64_t>(width) * height * 4;
    if (width < 0 || height < 0 || bytes > kMaxBlockBytes)
        throw CKVRError(peru::String(getClassName()) + ": picture size out of range");
    peru::P<peru::IMemoryBlock> block = allocate(static_cast<int32_t>(bytes));
    if (bytes > 0 && !convert(reinterpret_cast<uint32_t*>(block->getData())))
        throw CKVRError(peru::String(getClassName()) + ": cannot convert a picture of " +
                        peru::String::fromInt(width) + "x" + peru::String::fromInt(height));
    m_rgbPicture = peru::newObject<CRGBPicture>(getMemoryManager(), getTimestamp(), block, width,
                                                height, isBottomUp());
    return m_rgbPicture;
}

peru::P<peru::IMemoryBlock> CYUVPicture::getPixels(int32_t x, int32_t y, int32_t w, int32_t h) {
    return ensureRGB()->getPixels(x, y, w, h);
}

void CYUVPicture::copyPixels(uint8_t* dst, int32_t dstStride, int32_t x, int32_t y, int32_t w,
                             int32_t h) {
    ensureRGB()->copyPixels(dst, dstStride, x, y, w, h);
}

peru::P<IKVRPicture> CYUVPicture::getRGBPicture() {
    return ensureRGB();
}

peru::P<peru::IMemoryBlock> CYUVPicture::getImagePlane(int32_t plane, int32_t x, int32_t y,
                                                       int32_t nWidth, int32_t nHeight) {
    if (plane < 0 || plane >= getPlaneCount())
        return nullptr;
    if (nWidth % 2 != 0)
        throw CKVRError(peru::String(getClassName()) +
                        "::getImagePlane nWidth must be a pow of 2!");
    if (x == 0 && y == 0 && nWidth == getWidth() && nHeight == getHeight()) {
        if (plane == 0)
            return getBlock();
        int64_t offset = 0;
        int64_t size = 0;
        getWholePlane(plane, offset, size);
        // Refers to the plane's bytes and keeps the picture's block alive.
        return peru::newObject<peru::CMemoryBlock>(static_cast<int32_t>(size), data() + offset,
                                                   getBlock().get(),
                                                   peru::CMemoryBlock::EReferredBytes::Writable);
    }
    const SPlaneRegion region = getPlaneRegion(plane, x, y, nWidth, nHeight);
    peru::P<peru::IMemoryBlock> copy = allocate(static_cast<int32_t>(region.rowBytes * region.rows));
    for (int32_t row = 0; row < region.rows; ++row)
        std::memcpy(copy->getData() + row * region.rowBytes,
                    data() + region.offset + row * region.stride,
                    static_cast<size_t>(region.rowBytes));
    return copy;
}

void CYUVPicture::onPixelsChanged() {
    m_rgbPicture = nullptr;
}

void CYUVPicture::copyPlaneRows(const peru::P<peru::IMemoryBlock>& plane,
                                const SPlaneRegion& region, uint8_t* dst, int64_t dstStride) {
    // A region block holds its rows packed; plane 0 of the whole picture is
    // the picture's own block, whose first rows are packed the same way.
    for (int32_t row = 0; row < region.rows; ++row)
        std::memcpy(dst + row * dstStride, plane->getData() + row * region.rowBytes,
                    static_cast<size_t>(region.rowBytes));
}

CYUV420Picture::~CYUV420Picture() = default;

void CYUV420Picture::clearRegion(uint8_t* dst, int32_t dstStride, int32_t w, int32_t h) {
    for (int32_t row = 0; row < h; ++row) {
        uint8_t* line = dst + static_cast<int64_t>(row) * dstStride;
        std::memset(line, 16, static_cast<size_t>(2 * w));
        std::memset(line + 2 * w, 128, static_cast<size_t>(2 * w));
    }
}

void CYUV420Picture::reduceByFour() {
    const int32_t width = getWidth();
    const int32_t height = getHeight();
    const int32_t newWidth = (width / 4) & ~3;
    const int32_t newHeight = (height / 4) & ~3;
    peru::P<peru::IMemoryBlock> reduced = allocate(newWidth * newHeight * 3 / 2);
    const uint8_t* source = data();
    uint8_t* target = reduced->getData();
    for (int32_t j = 0; j < newHeight; ++j)
        for (int32_t i = 0; i < newWidth; ++i)
            target[j * newWidth + i] = source[static_cast<int64_t>(4 * j) * width + 4 * i];
    // Every fourth chroma sample of every fourth chroma row, per plane.
    const int32_t sampleBytes = getChromaSampleBytes();
    const int64_t planeBytes = static_cast<int64_t>(width) * height / 2 / getChromaPlanes();
    const int64_t newPlaneBytes = static_cast<int64_t>(newWidth) * newHeight / 2 / getChromaPlanes();
    const int64_t stride = static_cast<int64_t>(width / 2) * sampleBytes;
    const int64_t newStride = static_cast<int64_t>(newWidth / 2) * sampleBytes;
    for (int32_t p = 0; p < getChromaPlanes(); ++p) {
        const uint8_t* from = source + static_cast<int64_t>(width) * height + p * planeBytes;
        uint8_t* to = target + static_cast<int64_t>(newWidth) * newHeight + p * newPlaneBytes;
        for (int32_t j = 0; j < newHeight / 2; ++j)
            for (int32_t i = 0; i < newWidth / 2; ++i)
                std::memcpy(to + j * newStride + i * sampleBytes,
                            from + 4 * j * stride + 4 * i * sampleBytes,
                            static_cast<size_t>(sampleBytes));
    }
    replacePixels(reduced, newWidth, newHeight);
}

int64_t CYUV420Picture::getBlockSize(int32_t width, int32_t height) const {
    const int64_t pixels = countPixels(width, height);
    if (pixels < 0 || width % 2 != 0 || height % 2 != 0)
        return -1;
    return pixels * 3 / 2;
}

}  // namespace kvr2::common
