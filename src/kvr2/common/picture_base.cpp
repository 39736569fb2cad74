// kvr2/common/picture_base.cpp: picture fields and their checked wire form.
#include "kvr2/common/picture_base.h"

#include "peru/i_data_in_stream.h"
#include "peru/i_data_out_stream.h"
#include "peru/memory_block.h"
#include "peru/remote_exception.h"

namespace kvr2::common {

CPictureBase::CPictureBase(const peru::P<peru::IMemoryManager>& memoryManager, double timestamp,
                           const peru::P<peru::IMemoryBlock>& pixels, int32_t width,
                           int32_t height, bool bottomUp)
    : m_memoryManager(memoryManager), m_timestamp(timestamp), m_pixels(pixels), m_width(width),
      m_height(height), m_bottomUp(bottomUp) {}

CPictureBase::~CPictureBase() = default;

peru::P<peru::IMemoryBlock> CPictureBase::allocate(int32_t size) {
    if (m_memoryManager)
        return m_memoryManager->allocate(size);
    return peru::makeMemoryBlock(size);
}

void CPictureBase::replacePixels(const peru::P<peru::IMemoryBlock>& pixels, int32_t width,
                                 int32_t height) {
    m_pixels = pixels;
    m_width = width;
    m_height = height;
    onPixelsChanged();
}

int64_t CPictureBase::countPixels(int32_t width, int32_t height) {
    if (width < 0 || height < 0)
        return -1;
    if (width != 0 && height > kMaxPixels / width)
        return -1;
    return static_cast<int64_t>(width) * height;
}

void CPictureBase::write(peru::IDataOutStream* out) {
    out->writeDouble(m_timestamp);
    out->writeInt32(m_width);
    out->writeInt32(m_height);
    out->writeBool(m_bottomUp);
    const int32_t size = m_pixels ? m_pixels->getSize() : 0;
    out->writeInt32(size);
    if (size > 0)
        out->write(m_pixels->getData(), size);
}

bool CPictureBase::read(peru::IDataInStream* in) {
    const double timestamp = in->readDouble();
    const int32_t width = in->readInt32();
    const int32_t height = in->readInt32();
    const bool bottomUp = in->readBool();
    const int32_t count = in->readInt32();
    // Everything here comes from another process: the block must be exactly
    // what the layout needs for the size, before anything is allocated.
    const int64_t expected = getBlockSize(width, height);
    if (expected < 0 || expected > kMaxBlockBytes || count != expected)
        throw peru::CRemoteException(peru::String("Picture block does not match its layout: ") +
                                     peru::String::fromInt(width) + "x" +
                                     peru::String::fromInt(height) + ", " +
                                     peru::String::fromInt(count) + " bytes");
    const int64_t length = in->getLength();
    const int64_t position = in->getPosition();
    if (length >= 0 && position >= 0 && count > length - position)
        throw peru::CRemoteException("Picture block longer than the data received");
    peru::P<peru::IMemoryBlock> block = m_pixels ? m_pixels : allocate(count);
    block->setSize(count);
    if (count > 0)
        in->readFully(block->getData(), count);
    m_timestamp = timestamp;
    m_bottomUp = bottomUp;
    replacePixels(block, width, height);
    return true;
}

}  // namespace kvr2::common
