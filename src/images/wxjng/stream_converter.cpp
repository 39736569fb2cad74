// images/wxjng/stream_converter.cpp: peru reads answered by a wxInputStream.
#include "images/wxjng/stream_converter.h"

#include <algorithm>
#include <vector>

#include "peru/stream_copy.h"
#include "peru/stream_error.h"
#include "peru/string.h"
#include "peru/uri.h"

namespace wxjng {

namespace {

// Answers peru read calls from the wrapped wxWidgets stream. Reading and skipping both end in
// `read`, which reports how many bytes came; the "fully" variants compare that count with the
// request and raise when it is smaller. Skipping reads into a scratch buffer of at most this many
// bytes, so the wrapped stream need not be able to seek.
constexpr int32_t kSkipBlock = 4096;

}  // namespace

CStreamConverter::~CStreamConverter() = default;

int64_t CStreamConverter::getPosition() { return int64_t(m_stream.TellI()); }

int64_t CStreamConverter::getLength() {
    wxFileOffset length = m_stream.GetLength();
    return length == wxInvalidOffset ? -1 : int64_t(length);
}

// Judged by whether the wrapped stream can still be read, so one that has reached its end may
// count as closed too.
bool CStreamConverter::isClosed() { return !m_stream.CanRead(); }

// Leaves the wrapped stream open, as it belongs to the caller.
void CStreamConverter::close() {}

peru::P<peru::IURI> CStreamConverter::getURI() {
    return peru::makeURI(peru::String("file:///c:/dummy/dummy.jng"));
}

void CStreamConverter::copyTo(peru::IOutStream* out, void* buffer, int32_t bufferSize,
                              peru::ICancellation* cancel) {
    peru::copyStreamTo(*this, *out, buffer, bufferSize, cancel);
}

void CStreamConverter::readFully(void* buffer, int32_t n) {
    if (read(buffer, n) < n)
        throw peru::CEndOfStreamError();
}

int32_t CStreamConverter::read(void* buffer, int32_t n) {
    if (n <= 0)
        return 0;
    m_stream.Read(buffer, size_t(n));
    // `Read` returns the stream and not a count; the number of bytes delivered, possibly fewer
    // than `n`, comes from `LastRead`.
    return int32_t(m_stream.LastRead());
}

int32_t CStreamConverter::readNonBlocking(void* buffer, int32_t n) { return read(buffer, n); }

void CStreamConverter::skipFully(int32_t n) {
    if (skip(n) < n)
        throw peru::CEndOfStreamError();
}

int32_t CStreamConverter::skip(int32_t n) {
    // A negative `n` gives an empty buffer, and the loop below does not run.
    std::vector<char> scratch(size_t(std::min(std::max(n, 0), kSkipBlock)));
    int32_t skipped = 0;
    while (skipped < n) {
        // Skipping 10000 bytes reads 4096, 4096 and 1808.
        int32_t got = read(scratch.data(), std::min(n - skipped, kSkipBlock));
        // No bytes means the end or an error; without this exit the loop would never finish.
        if (got <= 0)
            break;
        skipped += got;
    }
    return skipped;
}

int32_t CStreamConverter::skipNonBlocking(int32_t n) { return skip(n); }

// wxWidgets sets this state only once a read has run into the end, so it can still be false right
// after the last byte was read.
bool CStreamConverter::isAtEnd() { return m_stream.Eof(); }

}  // namespace wxjng
