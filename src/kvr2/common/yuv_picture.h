// kvr2/common/yuv_picture.h: what the three YUV picture classes share: the
// cached RGB form, raw planes and regions, and the 4:2:0 layouts' common
// parts.
#pragma once

#include "kvr2/common/picture_base.h"
#include "kvr2/common/rgb_picture.h"

namespace kvr2::common {

/// A YUV picture converts to RGB on the first `getPixels`, `copyPixels` or
/// `getRGBPicture` and keeps the result until its pixels change. A picture
/// whose size its layout cannot have raises `CKVRError` there.
class KVR2_EXPORT CYUVPicture : public CPictureBase {
public:
    using CPictureBase::CPictureBase;
    ~CYUVPicture() override;

    /// Where a plane's region lies in the block: `rows` rows of `rowBytes`
    /// bytes from `offset`, `stride` bytes apart.
    struct SPlaneRegion {
        int64_t offset;
        int64_t stride;
        int64_t rowBytes;
        int32_t rows;
    };

    peru::P<peru::IMemoryBlock> getPixels(int32_t x, int32_t y, int32_t w, int32_t h) override;
    void copyPixels(uint8_t* dst, int32_t dstStride, int32_t x, int32_t y, int32_t w,
                    int32_t h) override;
    peru::P<IKVRPicture> getRGBPicture() override;
    /// Null for a plane the layout lacks; an odd `nWidth` raises `CKVRError`.
    /// The whole picture answers its own block (plane 0) or a block that
    /// refers to the plane's bytes; a region answers a new block.
    peru::P<peru::IMemoryBlock> getImagePlane(int32_t plane, int32_t x, int32_t y,
                                              int32_t nWidth, int32_t nHeight) override;

protected:
    /// The class name used in error texts.
    virtual const char* getClassName() const = 0;
    virtual int32_t getPlaneCount() const = 0;
    /// Offset and size of a whole plane above 0.
    virtual void getWholePlane(int32_t plane, int64_t& offset, int64_t& size) = 0;
    virtual SPlaneRegion getPlaneRegion(int32_t plane, int32_t x, int32_t y, int32_t w,
                                        int32_t h) = 0;
    /// Converts the whole picture into `target`; false when the size is not
    /// one the layout can have.
    virtual bool convert(uint32_t* target) = 0;
    void onPixelsChanged() override;
    /// The region of a plane, copied into `dst` rows `dstStride` apart.
    void copyPlaneRows(const peru::P<peru::IMemoryBlock>& plane, const SPlaneRegion& region,
                       uint8_t* dst, int64_t dstStride);

private:
    const peru::P<CRGBPicture>& ensureRGB();

    peru::P<CRGBPicture> m_rgbPicture;
};

/// NV12 and YV12: a Y plane followed by width x height / 2 chroma bytes.
class KVR2_EXPORT CYUV420Picture : public CYUVPicture {
public:
    using CYUVPicture::CYUVPicture;
    ~CYUV420Picture() override;

    /// Each of `h` rows: 2w bytes of 16, then 2w bytes of 128.
    void clearRegion(uint8_t* dst, int32_t dstStride, int32_t w, int32_t h) override;
    void reduceByFour() override;

protected:
    int64_t getBlockSize(int32_t width, int32_t height) const override;
    /// How the chroma part is laid out: planes of (width/2) x (height/2)
    /// samples of `sampleBytes` each.
    virtual int32_t getChromaPlanes() const = 0;
    virtual int32_t getChromaSampleBytes() const = 0;
};

}  // namespace kvr2::common
