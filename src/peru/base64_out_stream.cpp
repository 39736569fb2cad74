// peru/base64_out_stream.cpp: Base64 encoding on the way to another stream.
#include "peru/base64_out_stream.h"

#include <memory>
#include <new>

#include "peru/base64.h"
#include "peru/memory_manager.h"
#include "peru/object_error.h"
#include "peru/stream_copy.h"

namespace peru {

namespace {

constexpr int32_t kEncodeBufferSize = 1 << 20;

}  // namespace

CBase64OutStream::CBase64OutStream(IOutStream* target, IMemoryManager* memoryManager)
    : m_target(target), m_memoryManager(memoryManager) {
    if (!target)
        throw CInvalidArgError("target", "CBase64OutStream");
    if (!m_memoryManager)
        m_memoryManager = CMemoryManager::create();
    P<IMemoryBlock> block = m_memoryManager->allocate(kEncodeBufferSize);
    block->setSize(0);
    m_buffer = newObject<CMemoryIOStream>(block.get(), nullptr);
}

CBase64OutStream::~CBase64OutStream() {
    if (m_finished)
        return;
    try {
        deliver(true);
    } catch (...) {
        // A destructor must not throw; the target's own error was the
        // caller's to see through `close` or `flush`.
    }
}

int64_t CBase64OutStream::getPosition() { return m_written; }
int64_t CBase64OutStream::getLength() { return m_written; }
bool CBase64OutStream::isClosed() { return m_buffer->isClosed(); }
P<IURI> CBase64OutStream::getURI() { return nullptr; }

void CBase64OutStream::close() {
    if (!m_finished)
        deliver(true);
    m_buffer->close();
}

void CBase64OutStream::copyFrom(IInStream* in, void* buffer, int32_t bufferSize,
                                ICancellation* cancel) {
    if (!in)
        throw CInvalidArgError("in", "copyFrom", this);
    copyStreamFrom(*this, *in, buffer, bufferSize, cancel);
}

void CBase64OutStream::write(const void* buffer, int32_t n) {
    m_buffer->write(buffer, n);
    m_written += n;
}

int32_t CBase64OutStream::writeNonBlocking(const void* buffer, int32_t n) {
    write(buffer, n);
    return n;
}

void CBase64OutStream::flush() {
    if (!m_finished)
        deliver(false);
    m_target->flush();
}

void CBase64OutStream::deliver(bool final) {
    P<IMemoryBlock> block = m_buffer->getMemoryBlock();
    int32_t pending = block->getSize();
    int32_t now = final ? pending : pending - pending % 3;
    std::unique_ptr<char[]> text(base64EncodeUnpadded(block->getData(), now));
    if (!text)
        throw std::bad_alloc();
    int32_t textLength = static_cast<int32_t>((8 * static_cast<int64_t>(now) + 5) / 6);
    // The final piece carries the zero byte that ends the text.
    int32_t sendLength = final ? textLength + 1 : textLength;
    if (sendLength > 0)
        m_target->write(text.get(), sendLength);
    if (final) {
        m_finished = true;
        m_target->flush();
    }
    // Keep only the 1 or 2 bytes of an unfinished group.
    int32_t rest = pending - now;
    uint8_t tail[2] = {};
    for (int32_t i = 0; i < rest; ++i)
        tail[i] = block->getData()[now + i];
    m_buffer->clear();
    if (rest > 0)
        m_buffer->write(tail, rest);
}

}  // namespace peru
