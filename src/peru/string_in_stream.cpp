// peru/string_in_stream.cpp: reading the bytes of a text.
#include "peru/string_in_stream.h"

#include <cstring>

#include "peru/memory_block.h"
#include "peru/object_error.h"
#include "peru/stream_copy.h"

namespace peru {

// Serves a private copy of a zero-terminated text as an input stream. Both constructors measure
// the text, refuse one whose byte count would not fit `int32_t`, and pass it to `wrap`, which
// builds `m_inner` over the copy. After that `m_inner` keeps the position and the closed state,
// and the methods here mostly forward to it.
CStringInStream::CStringInStream(const char16_t* text) {
    size_t units = 0;
    while (text && text[units])
        ++units;
    // The limit is on units, because the byte count is twice as large: 1073741823 units still give
    // 2147483646 bytes, which fits `int32_t`. A null text counts as 0 units.
    if (units > INT32_MAX / 2)
        throw CInvalidArgError("text", "CStringInStream");
    wrap(text, static_cast<int32_t>(units * 2));
}

CStringInStream::CStringInStream(const char* text) {
    size_t bytes = text ? std::strlen(text) : 0;
    if (bytes > INT32_MAX)
        throw CInvalidArgError("text", "CStringInStream");
    wrap(text, static_cast<int32_t>(bytes));
}

CStringInStream::~CStringInStream() = default;

void CStringInStream::wrap(const void* bytes, int32_t size) {
    P<CMemoryBlock> block = makeMemoryBlock(size);
    // A null text arrives here with size 0, and `memcpy` must not be given a null source even for
    // no bytes.
    if (size > 0)
        std::memcpy(block->getData(), bytes, static_cast<size_t>(size));
    m_inner = newObject<CMemoryIOStream>(block.get(), nullptr);
}

int64_t CStringInStream::getPosition() { return m_inner->getPosition(); }
int64_t CStringInStream::getLength() { return m_inner->getLength(); }
bool CStringInStream::isClosed() { return m_inner->isClosed(); }
void CStringInStream::close() { m_inner->close(); }
P<IURI> CStringInStream::getURI() { return nullptr; }

void CStringInStream::copyTo(IOutStream* out, void* buffer, int32_t bufferSize,
                             ICancellation* cancel) {
    // Checked first because `*out` below would dereference a null pointer.
    if (!out)
        throw CInvalidArgError("out", "copyTo", this);
    copyStreamTo(*this, *out, buffer, bufferSize, cancel);
}

void CStringInStream::readFully(void* buffer, int32_t n) { m_inner->readFully(buffer, n); }
int32_t CStringInStream::read(void* buffer, int32_t n) { return m_inner->read(buffer, n); }
int32_t CStringInStream::readNonBlocking(void* buffer, int32_t n) {
    return m_inner->readNonBlocking(buffer, n);
}
void CStringInStream::skipFully(int32_t n) { m_inner->skipFully(n); }
int32_t CStringInStream::skip(int32_t n) { return m_inner->skip(n); }
int32_t CStringInStream::skipNonBlocking(int32_t n) { return m_inner->skipNonBlocking(n); }
bool CStringInStream::isAtEnd() { return m_inner->isAtEnd(); }

}  // namespace peru
