// kvr2/common/yuv_pictures.h: the three YUV picture classes: packed 4:2:2
// (`CYUY2Picture`), 4:2:0 with interleaved chroma (`CNV12Picture`) and 4:2:0
// with three planes (`CYV12Picture`).
#pragma once

#include "kvr2/common/yuv_picture.h"

namespace kvr2::common {

/// Pixel pairs Y0 Cb Y1 Cr, rows width x 2 bytes; the width is even.
class KVR2_EXPORT CYUY2Picture : public CYUVPicture {
public:
    using CYUVPicture::CYUVPicture;
    ~CYUY2Picture() override;

    int32_t getType() override { return TYPE_YUY2; }
    /// Each of `h` rows gets `w` values 0x80108010.
    void clearRegion(uint8_t* dst, int32_t dstStride, int32_t w, int32_t h) override;
    void copyRegion(uint8_t* dst, int32_t dstStride, int32_t chromaOffset,
                    int32_t secondChromaOffset, int32_t dstX, int32_t dstY, int32_t x, int32_t y,
                    int32_t w, int32_t h) override;
    peru::String getConverterName() override { return "yuy2rgbMain"; }
    void reduceByFour() override;

protected:
    const char* getClassName() const override { return "CYUY2Picture"; }
    int32_t getPlaneCount() const override { return 1; }
    void getWholePlane(int32_t plane, int64_t& offset, int64_t& size) override;
    SPlaneRegion getPlaneRegion(int32_t plane, int32_t x, int32_t y, int32_t w,
                                int32_t h) override;
    bool convert(uint32_t* target) override;
    int64_t getBlockSize(int32_t width, int32_t height) const override;
};

/// A Y plane, then height/2 rows of width bytes of Cb, Cr pairs.
class KVR2_EXPORT CNV12Picture : public CYUV420Picture {
public:
    using CYUV420Picture::CYUV420Picture;
    ~CNV12Picture() override;

    int32_t getType() override { return TYPE_NV12; }
    void copyRegion(uint8_t* dst, int32_t dstStride, int32_t chromaOffset,
                    int32_t secondChromaOffset, int32_t dstX, int32_t dstY, int32_t x, int32_t y,
                    int32_t w, int32_t h) override;
    peru::String getConverterName() override { return "nv12rgbMain"; }

protected:
    const char* getClassName() const override { return "CNV12Picture"; }
    int32_t getPlaneCount() const override { return 2; }
    void getWholePlane(int32_t plane, int64_t& offset, int64_t& size) override;
    SPlaneRegion getPlaneRegion(int32_t plane, int32_t x, int32_t y, int32_t w,
                                int32_t h) override;
    bool convert(uint32_t* target) override;
    int32_t getChromaPlanes() const override { return 1; }
    int32_t getChromaSampleBytes() const override { return 2; }
};

/// A Y plane, then a Cr plane, then a Cb plane, each (width/2) x (height/2).
class KVR2_EXPORT CYV12Picture : public CYUV420Picture {
public:
    using CYUV420Picture::CYUV420Picture;
    ~CYV12Picture() override;

    int32_t getType() override { return TYPE_YV12; }
    void copyRegion(uint8_t* dst, int32_t dstStride, int32_t chromaOffset,
                    int32_t secondChromaOffset, int32_t dstX, int32_t dstY, int32_t x, int32_t y,
                    int32_t w, int32_t h) override;
    peru::String getConverterName() override { return "yv12rgbMain"; }

protected:
    const char* getClassName() const override { return "CYV12Picture"; }
    int32_t getPlaneCount() const override { return 3; }
    void getWholePlane(int32_t plane, int64_t& offset, int64_t& size) override;
    SPlaneRegion getPlaneRegion(int32_t plane, int32_t x, int32_t y, int32_t w,
                                int32_t h) override;
    bool convert(uint32_t* target) override;
    int32_t getChromaPlanes() const override { return 2; }
    int32_t getChromaSampleBytes() const override { return 1; }
};

}  // namespace kvr2::common
