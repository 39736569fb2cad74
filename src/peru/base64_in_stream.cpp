// peru/base64_in_stream.cpp: Base64 decoding of another stream.
#include "peru/base64_in_stream.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "peru/base64.h"
#include "peru/memory_manager.h"
#include "peru/object_error.h"
#include "peru/stream_copy.h"

namespace peru {

namespace {

constexpr int32_t kDecodeBufferSize = 1 << 20;
constexpr int32_t kCopyPiece = 1024;

}  // namespace

CBase64InStream::CBase64InStream(IInStream* source, IMemoryManager* memoryManager)
    : m_source(source), m_memoryManager(memoryManager) {
    if (!source)
        throw CInvalidArgError("source", "CBase64InStream");
    if (!m_memoryManager)
        m_memoryManager = CMemoryManager::create();
    P<IMemoryBlock> block = m_memoryManager->allocate(kDecodeBufferSize);
    block->setSize(0);
    m_buffer = newObject<CMemoryIOStream>(block.get(), nullptr);
}

CBase64InStream::~CBase64InStream() = default;

int64_t CBase64InStream::getPosition() { return m_position; }
int64_t CBase64InStream::getLength() { return -1; }
bool CBase64InStream::isClosed() { return m_source->isClosed(); }
void CBase64InStream::close() { m_source->close(); }
P<IURI> CBase64InStream::getURI() { return m_source->getURI(); }

void CBase64InStream::copyTo(IOutStream* out, void* buffer, int32_t bufferSize,
                             ICancellation* cancel) {
    if (!out)
        throw CInvalidArgError("out", "copyTo", this);
    copyStreamTo(*this, *out, buffer, bufferSize, cancel);
}

bool CBase64InStream::isAtEnd() { return m_source->isAtEnd() && m_buffer->isAtEnd(); }

void CBase64InStream::refill(int32_t wanted) {
    m_buffer->clear();
    P<IMemoryBlock> textBlock = m_memoryManager->allocate(std::max(wanted, kDecodeBufferSize));
    textBlock->setSize(0);
    P<CMemoryIOStream> text = newObject<CMemoryIOStream>(textBlock.get(), nullptr);
    text->copyFrom(m_source, nullptr, kCopyPiece, nullptr);
    const char* chars = reinterpret_cast<const char*>(textBlock->getData());
    int32_t size = textBlock->getSize();
    int32_t length = chars ? static_cast<int32_t>(std::find(chars, chars + size, '\0') - chars) : 0;
    uint8_t* decoded = nullptr;
    int32_t count = 0;
    // Without memory for the bytes the buffer stays empty: the stream ends.
    if (!base64DecodeUnpadded(chars, length, decoded, count))
        return;
    std::unique_ptr<uint8_t[]> owner(decoded);
    if (count > 0)
        m_buffer->write(decoded, count);
    m_buffer->seek(0);
}

int32_t CBase64InStream::transfer(void* buffer, int32_t n) {
    if (n < 0)
        throw CInvalidArgError("n", "read", this);
    auto* out = static_cast<uint8_t*>(buffer);
    int32_t total = 0;
    while (n > 0 && !isAtEnd()) {
        if (m_buffer->isAtEnd() && !m_source->isAtEnd())
            refill(n);
        int32_t k = out ? m_buffer->read(out, n) : m_buffer->skip(n);
        if (k <= 0)
            break;
        if (out)
            out += k;
        n -= k;
        total += k;
    }
    m_position += total;
    return total;
}

int32_t CBase64InStream::read(void* buffer, int32_t n) {
    if (!buffer && n > 0)
        throw CInvalidArgError("buffer", "read", this);
    return transfer(buffer, n);
}

void CBase64InStream::readFully(void* buffer, int32_t n) { read(buffer, n); }
int32_t CBase64InStream::readNonBlocking(void* buffer, int32_t n) { return read(buffer, n); }
int32_t CBase64InStream::skip(int32_t n) { return transfer(nullptr, n); }
void CBase64InStream::skipFully(int32_t n) { skip(n); }
int32_t CBase64InStream::skipNonBlocking(int32_t n) { return skip(n); }

}  // namespace peru
