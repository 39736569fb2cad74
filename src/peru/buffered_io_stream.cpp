// peru/buffered_io_stream.cpp: the queue of memory blocks.
#include "peru/buffered_io_stream.h"

#include <algorithm>
#include <cstring>

#include "peru/object_error.h"
#include "peru/stream_copy.h"
#include "peru/stream_error.h"

namespace peru {

CBufferedIOStream::CBufferedIOStream(IMemoryManager* memoryManager)
    : m_memoryManager(memoryManager) {
    if (!memoryManager)
        throw CInvalidArgError("memoryManager", "CBufferedIOStream");
}

CBufferedIOStream::~CBufferedIOStream() = default;

void CBufferedIOStream::copyTo(IOutStream* out, void* buffer, int32_t bufferSize,
                               ICancellation* cancel) {
    if (!out)
        throw CInvalidArgError("out", "copyTo", this);
    copyStreamTo(*this, *out, buffer, bufferSize, cancel);
}

// A null buffer skips.
void CBufferedIOStream::readFully(void* buffer, int32_t n) {
    if (n < 0)
        throw CInvalidArgError("n", "readFully", this);
    auto* at = static_cast<uint8_t*>(buffer);
    while (n > 0) {
        if (m_queue.empty())
            throw CEndOfStreamError();
        IMemoryBlock& front = *m_queue.front();
        int32_t count = std::min(n, front.getSize() - m_frontOffset);
        if (at) {
            std::memcpy(at, front.getData() + m_frontOffset, static_cast<size_t>(count));
            at += count;
        }
        m_frontOffset += count;
        if (m_frontOffset == front.getSize()) {
            m_queue.pop_front();
            m_frontOffset = 0;
        }
        m_available -= count;
        n -= count;
    }
}

int32_t CBufferedIOStream::read(void* buffer, int32_t n) {
    int32_t count = std::min(std::max(n, 0), m_available);
    if (count > 0 && !buffer)
        throw CInvalidArgError("buffer", "read", this);
    readFully(buffer, count);
    return count;
}

int32_t CBufferedIOStream::skip(int32_t n) {
    int32_t count = std::min(std::max(n, 0), m_available);
    readFully(nullptr, count);
    return count;
}

void CBufferedIOStream::copyFrom(IInStream* in, void* buffer, int32_t bufferSize,
                                 ICancellation* cancel) {
    if (!in)
        throw CInvalidArgError("in", "copyFrom", this);
    copyStreamFrom(*this, *in, buffer, bufferSize, cancel);
}

void CBufferedIOStream::write(const void* buffer, int32_t n) {
    if (n < 0 || (!buffer && n > 0))
        throw CInvalidArgError(n < 0 ? "n" : "buffer", "write", this);
    if (n == 0)
        return;
    if (n > INT32_MAX - m_available)
        throw CInvalidArgError("n", "write", this);
    P<IMemoryBlock> block = m_memoryManager->allocate(n);
    std::memcpy(block->getData(), buffer, static_cast<size_t>(n));
    m_queue.push_back(block);
    m_available += n;
}

void CBufferedIOStream::appendBlock(IMemoryBlock* block) {
    if (!block || block->getSize() == 0)
        return;
    if (block->getSize() > INT32_MAX - m_available)
        throw CInvalidArgError("block", "appendBlock", this);
    m_queue.emplace_back(block);
    m_available += block->getSize();
}

void CBufferedIOStream::clear() {
    m_queue.clear();
    m_available = 0;
    m_frontOffset = 0;
}

}  // namespace peru
