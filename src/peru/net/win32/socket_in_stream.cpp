// peru/net/win32/socket_in_stream.cpp: blocking and non-blocking reads.
#include "peru/net/win32/socket_in_stream.h"

#include <algorithm>

#include "peru/net/win32/os/socket_calls.h"
#include "peru/stream_copy.h"
#include "peru/stream_error.h"

namespace peru::net::win32 {

// Reads bytes from a shared socket, either taking what is there or waiting for more. Reads and
// skips end in `readNonBlocking`, which calls `receive`, counts the bytes and notices the peer's
// close; `readUpTo` adds the loop that waits and retries, and `skipBy` reads into a scratch
// buffer. Closing gives up the socket reference, and the null reference is what marks the stream
// closed.
CSocketInStream::CSocketInStream(CSocket* socket, bool shutdownOnClose, bool closeSocketOnClose)
    : m_socket(socket), m_shutdownOnClose(shutdownOnClose),
      m_closeSocketOnClose(closeSocketOnClose) {}

CSocketInStream::~CSocketInStream() = default;

int64_t CSocketInStream::getPosition() { return int64_t(m_received); }

int64_t CSocketInStream::getLength() { return -1; }

bool CSocketInStream::isClosed() { return !m_socket; }

void CSocketInStream::close() {
    if (!m_socket)
        return;
    // The member is emptied first, so the stream already counts as closed during the calls below,
    // while the local reference keeps the socket alive for them.
    P<CSocket> socket = std::move(m_socket);
    if (m_shutdownOnClose)
        socket->shutdownReceive();
    if (m_closeSocketOnClose)
        socket->close();
    m_skipBuffer.reset();
}

P<IURI> CSocketInStream::getURI() { return nullptr; }

void CSocketInStream::copyTo(IOutStream* out, void* buffer, int32_t bufferSize,
                             ICancellation* cancel) {
    copyStreamTo(*this, *out, buffer, bufferSize, cancel);
}

// For n = 10 with 4 bytes ready, a blocking call stores 4, waits, and asks for the other 6 at
// offset 4; if the peer closes instead, it returns 4. With n of 0 or less it returns 0 even on a
// closed stream.
int32_t CSocketInStream::readUpTo(char* buffer, int32_t n, bool blocking) {
    int32_t total = 0;
    while (total < n) {
        if (!m_socket) {
            if (blocking)
                throw CStreamClosedError();
            break;
        }
        total += readNonBlocking(buffer + total, n - total);
        if (total == n || m_atEnd || !blocking)
            break;
        m_socket->waitFor(os::kSocketReadable);
    }
    return total;
}

void CSocketInStream::readFully(void* buffer, int32_t n) {
    if (readUpTo(static_cast<char*>(buffer), n, true) < n)
        throw CEndOfStreamError();
}

int32_t CSocketInStream::read(void* buffer, int32_t n) {
    return readUpTo(static_cast<char*>(buffer), n, true);
}

int32_t CSocketInStream::readNonBlocking(void* buffer, int32_t n) {
    if (!m_socket || n <= 0 || !m_socket->isReady())
        return 0;
    const int32_t count = m_socket->receive(buffer, n);
    if (count < 0) {
        m_atEnd = true;
        return 0;
    }
    m_received += uint64_t(count);
    return count;
}

int32_t CSocketInStream::skipBy(int32_t n, ESkipMode mode) {
    if (!m_skipBuffer)
        m_skipBuffer.reset(new char[kSkipBufferSize]);
    int32_t total = 0;
    while (total < n) {
        // Skipping 2500 bytes runs as pieces of 1024, 1024 and 452.
        const int32_t piece = std::min(n - total, kSkipBufferSize);
        int32_t count = piece;
        // `readFully` throws on a short piece, so `count` can stay at `piece`; the other modes may
        // return less, which ends the loop.
        if (mode == ESkipMode::kFully)
            readFully(m_skipBuffer.get(), piece);
        else
            count = readUpTo(m_skipBuffer.get(), piece, mode == ESkipMode::kBlocking);
        total += count;
        if (count < piece)
            break;
    }
    return total;
}

void CSocketInStream::skipFully(int32_t n) { skipBy(n, ESkipMode::kFully); }

int32_t CSocketInStream::skip(int32_t n) { return skipBy(n, ESkipMode::kBlocking); }

int32_t CSocketInStream::skipNonBlocking(int32_t n) { return skipBy(n, ESkipMode::kNow); }

bool CSocketInStream::isAtEnd() { return m_atEnd; }

}  // namespace peru::net::win32
