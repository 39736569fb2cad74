// kvr2/common/picture_base.h: `CPictureBase`, the fields and the wire form
// shared by the four picture classes.
#pragma once

#include <cstdint>

#include "kvr2/common/i_kvr_picture.h"
#include "kvr2_export.h"
#include "peru/i_memory_manager.h"
#include "peru/object.h"

namespace kvr2::common {

/// Time stamp, size, bottom-up flag and the pixel block (all planes, no
/// gaps). Wire form after the type id: time stamp (double), width, height
/// (int32), bottom-up (byte), then the block's byte count (int32) and bytes.
/// Reading checks the size and count against the layout (`getBlockSize`)
/// and raises `peru::CRemoteException` before it allocates; the block comes
/// from the memory manager (a plain block without one).
class KVR2_EXPORT CPictureBase : public peru::CObject, public virtual IKVRPicture {
public:
    /// The largest pixel block accepted from a peer.
    static constexpr int64_t kMaxBlockBytes = 256 * 1024 * 1024;
    /// The most pixels a picture from a peer may have: no layout takes less
    /// than a byte a pixel, so none beyond this fits the block.
    static constexpr int64_t kMaxPixels = kMaxBlockBytes;

    CPictureBase(const peru::P<peru::IMemoryManager>& memoryManager, double timestamp,
                 const peru::P<peru::IMemoryBlock>& pixels, int32_t width, int32_t height,
                 bool bottomUp);
    ~CPictureBase() override;

    double getTimestamp() override { return m_timestamp; }
    int32_t getWidth() override { return m_width; }
    int32_t getHeight() override { return m_height; }
    bool isBottomUp() override { return m_bottomUp; }
    const peru::P<peru::IMemoryBlock>& getBlock() const { return m_pixels; }

    void write(peru::IDataOutStream* out) override;
    bool read(peru::IDataInStream* in) override;

protected:
    /// The block size of the layout for width x height, or -1 when the layout
    /// cannot have that size.
    virtual int64_t getBlockSize(int32_t width, int32_t height) const = 0;
    /// width x height, or -1 when either is negative or the count is beyond
    /// `kMaxPixels`; judged before multiplying, so sizes from a peer near the
    /// 32-bit limits cannot overflow a layout's byte count.
    static int64_t countPixels(int32_t width, int32_t height);
    /// Called after a successful read and after the pixels changed.
    virtual void onPixelsChanged() {}
    /// A new block of `size` bytes from the memory manager.
    peru::P<peru::IMemoryBlock> allocate(int32_t size);
    /// Puts a new block and size in place (for `reduceByFour`).
    void replacePixels(const peru::P<peru::IMemoryBlock>& pixels, int32_t width, int32_t height);
    uint8_t* data() { return m_pixels ? m_pixels->getData() : nullptr; }
    const peru::P<peru::IMemoryManager>& getMemoryManager() const { return m_memoryManager; }

private:
    peru::P<peru::IMemoryManager> m_memoryManager;
    double m_timestamp;
    peru::P<peru::IMemoryBlock> m_pixels;
    int32_t m_width;
    int32_t m_height;
    bool m_bottomUp;
};

}  // namespace kvr2::common
