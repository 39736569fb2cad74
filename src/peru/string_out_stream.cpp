// peru/string_out_stream.cpp: collecting bytes as text.
#include "peru/string_out_stream.h"

#include <algorithm>

#include "peru/memory_block.h"
#include "peru/object_error.h"
#include "peru/stream_copy.h"

namespace peru {

namespace {

// Gathers written bytes in a memory stream and turns them into a `String` on request. `write` and
// `writeNonBlocking` pass the bytes to `m_inner` and add what it took to `m_count`; the two text
// getters then read that many bytes from the start of the inner block. Reading a text changes
// neither the block nor the count, so writing can go on afterwards.
constexpr int32_t kDefaultInitialSize = 0xFFFF;

}  // namespace

CStringOutStream::CStringOutStream(int32_t initialSize) {
    if (initialSize < 0)
        throw CInvalidArgError("initialSize", "CStringOutStream");
    P<CMemoryBlock> block = makeMemoryBlock(initialSize == 0 ? kDefaultInitialSize : initialSize);
    m_inner = newObject<CMemoryIOStream>(block.get(), nullptr);
}

CStringOutStream::~CStringOutStream() = default;

int64_t CStringOutStream::getPosition() { return m_inner->getPosition(); }
// Taken from `m_count`, because the block has its full initial size before anything is written.
int64_t CStringOutStream::getLength() { return m_count; }
bool CStringOutStream::isClosed() { return m_closed; }
void CStringOutStream::close() { m_closed = true; }
P<IURI> CStringOutStream::getURI() { return nullptr; }

void CStringOutStream::copyFrom(IInStream* in, void* buffer, int32_t bufferSize,
                                ICancellation* cancel) {
    if (!in)
        throw CInvalidArgError("in", "copyFrom", this);
    copyStreamFrom(*this, *in, buffer, bufferSize, cancel);
}

void CStringOutStream::write(const void* buffer, int32_t n) {
    // The count grows only with what the inner stream took.
    m_inner->write(buffer, n);
    m_count += n;
}

int32_t CStringOutStream::writeNonBlocking(const void* buffer, int32_t n) {
    int32_t written = m_inner->writeNonBlocking(buffer, n);
    // Adds the number reported by the inner stream, which may be less than `n`.
    m_count += written;
    return written;
}

void CStringOutStream::flush() {
    m_inner->flush();
}

int32_t CStringOutStream::writtenBytes() {
    // Keeps the text getters inside the block: 5 bytes written into a block of 65535 give 5, and a
    // count above the block size is cut to that size.
    return std::min(m_count, m_inner->getMemoryBlock()->getSize());
}

String CStringOutStream::getTextUTF8() {
    P<IMemoryBlock> block = m_inner->getMemoryBlock();
    return String::fromUTF16Of(reinterpret_cast<const char*>(block->getData()), writtenBytes());
}

String CStringOutStream::getTextCodePage() {
    P<IMemoryBlock> block = m_inner->getMemoryBlock();
    return String::fromCodePage(reinterpret_cast<const char*>(block->getData()), writtenBytes());
}

}  // namespace peru
