// kvr2/common/rgb_picture.h: `CRGBPicture`, the picture of 32-bit RGB pixels.
#pragma once

#include "kvr2/common/picture_base.h"

namespace kvr2::common {

/// Width x height pixels 0xFF000000 | R << 16 | G << 8 | B, rows packed; when
/// bottom-up, the last row is stored first.
class KVR2_EXPORT CRGBPicture : public CPictureBase {
public:
    CRGBPicture(const peru::P<peru::IMemoryManager>& memoryManager, double timestamp,
                const peru::P<peru::IMemoryBlock>& pixels, int32_t width, int32_t height,
                bool bottomUp);
    ~CRGBPicture() override;

    peru::P<peru::IMemoryBlock> getPixels(int32_t x, int32_t y, int32_t w, int32_t h) override;
    void copyPixels(uint8_t* dst, int32_t dstStride, int32_t x, int32_t y, int32_t w,
                    int32_t h) override;
    peru::P<IKVRPicture> getRGBPicture() override;
    int32_t getType() override { return TYPE_RGB; }
    /// Plane 0 as `getPixels`; no other planes.
    peru::P<peru::IMemoryBlock> getImagePlane(int32_t plane, int32_t x, int32_t y,
                                              int32_t nWidth, int32_t nHeight) override;
    void clearRegion(uint8_t*, int32_t, int32_t, int32_t) override {}
    void copyRegion(uint8_t*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                    int32_t, int32_t) override {}
    peru::String getConverterName() override;
    void reduceByFour() override;

protected:
    int64_t getBlockSize(int32_t width, int32_t height) const override;
};

}  // namespace kvr2::common
