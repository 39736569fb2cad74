// images/wxjng/out_stream_converter.cpp: peru writes answered by a wxOutputStream.
#include "images/wxjng/out_stream_converter.h"

#include "peru/stream_copy.h"
#include "peru/stream_error.h"
#include "peru/string.h"

namespace wxjng {

// Passes peru stream calls on to the wrapped wxWidgets stream and translates its answers: an
// unknown length becomes -1 and a short write becomes an exception. All writing, `copyFrom`
// included, works on the one wrapped stream and so moves the same position.
COutStreamConverter::~COutStreamConverter() = default;

int64_t COutStreamConverter::getPosition() { return int64_t(m_stream.TellO()); }

int64_t COutStreamConverter::getLength() {
    wxFileOffset length = m_stream.GetLength();
    return length == wxInvalidOffset ? -1 : int64_t(length);
}

// Any error state of the wrapped stream counts as closed, not only a call to `close`.
bool COutStreamConverter::isClosed() { return !m_stream.IsOk(); }

void COutStreamConverter::close() { m_stream.Close(); }

peru::P<peru::IURI> COutStreamConverter::getURI() { return nullptr; }

void COutStreamConverter::copyFrom(peru::IInStream* in, void* buffer, int32_t bufferSize,
                                   peru::ICancellation* cancel) {
    peru::copyStreamFrom(*this, *in, buffer, bufferSize, cancel);
}

void COutStreamConverter::write(const void* buffer, int32_t n) {
    if (n <= 0)
        return;
    m_stream.Write(buffer, size_t(n));
    // wxWidgets reports a short write only through `LastWrite`, so it must be asked right after
    // each `Write`.
    if (m_stream.LastWrite() != size_t(n))
        throw peru::CStreamError(peru::String("The stream did not take all bytes."), nullptr);
}

// Waits like `write`, which raises on a short write; a normal return therefore means all `n` bytes
// were taken.
int32_t COutStreamConverter::writeNonBlocking(const void* buffer, int32_t n) {
    write(buffer, n);
    return n;
}

void COutStreamConverter::flush() {}

}  // namespace wxjng
