// kvr2/common/i_kvr_picture.h: decoded video pictures as sources deliver
// and formats take them.
#pragma once

#include <cstdint>

#include "kvr2_export.h"
#include "peru/i_base.h"
#include "peru/i_memory_block.h"
#include "peru/i_serializable.h"
#include "peru/p.h"
#include "peru/string.h"

namespace kvr2::common {

/// A picture with a time stamp, a size, a bottom-up flag and one pixel block
/// in one of four layouts (`getType`). Every picture answers 32-bit RGB
/// (0xFF000000 | R << 16 | G << 8 | B); the YUV layouts convert once and keep
/// the result. Region operations do not check their rectangle: the caller
/// keeps it inside the picture (`copyPixels` checks its stride). One thread at
/// a time.
class KVR2_EXPORT IKVRPicture : public virtual peru::IBase, public virtual peru::ISerializable {
public:
    enum EType : int32_t { TYPE_RGB = 1, TYPE_YUY2 = 2, TYPE_NV12 = 3, TYPE_YV12 = 4 };

    virtual double getTimestamp() = 0;
    virtual int32_t getWidth() = 0;
    virtual int32_t getHeight() = 0;
    virtual bool isBottomUp() = 0;
    /// RGB pixels of the region in storage order: the picture's own block for
    /// the whole picture, else a new block.
    virtual peru::P<peru::IMemoryBlock> getPixels(int32_t x, int32_t y, int32_t w, int32_t h) = 0;
    /// RGB rows of the region, top row first, `dstStride` bytes apart (negative
    /// to write upwards from `dst`). A pixel is four bytes (the 32-bit value above,
    /// in memory order B, G, R, 0xFF), so a row takes `w` x 4 bytes and the rows
    /// span (`h` - 1) x |`dstStride`| + `w` x 4 bytes. Raises `CKVRError` when
    /// |`dstStride`| is under `w` x 4.
    virtual void copyPixels(uint8_t* dst, int32_t dstStride, int32_t x, int32_t y, int32_t w,
                            int32_t h) = 0;
    virtual peru::P<IKVRPicture> getRGBPicture() = 0;
    virtual int32_t getType() = 0;
    /// One raw plane of the region, or null for a plane the layout lacks.
    virtual peru::P<peru::IMemoryBlock> getImagePlane(int32_t plane, int32_t x, int32_t y,
                                                      int32_t nWidth, int32_t nHeight) = 0;
    /// Black in the picture's own layout.
    virtual void clearRegion(uint8_t* dst, int32_t dstStride, int32_t w, int32_t h) = 0;
    /// Every plane of the region into `dst` in the picture's own layout.
    virtual void copyRegion(uint8_t* dst, int32_t dstStride, int32_t chromaOffset,
                            int32_t secondChromaOffset, int32_t dstX, int32_t dstY, int32_t x,
                            int32_t y, int32_t w, int32_t h) = 0;
    /// The name of the layout's conversion to RGB; null for RGB.
    virtual peru::String getConverterName() = 0;
    /// Point-samples the picture down to a quarter of its size, in place.
    virtual void reduceByFour() = 0;
};

/// The form in which a picture crosses the process boundary: its type id in
/// front of the picture's own bytes.
class KVR2_EXPORT IKVRPictureRemote : public virtual IKVRPicture {
public:
    virtual peru::P<IKVRPicture> getPicture() = 0;
};

}  // namespace kvr2::common
