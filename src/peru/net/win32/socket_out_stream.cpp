// peru/net/win32/socket_out_stream.cpp: blocking and non-blocking writes.
#include "peru/net/win32/socket_out_stream.h"

#include "peru/method_not_implemented_error.h"
#include "peru/net/win32/os/socket_calls.h"
#include "peru/stream_copy.h"
#include "peru/stream_error.h"

namespace peru::net::win32 {

// Writes bytes to a shared socket. `writeNonBlocking` sends what the socket accepts and adds it to
// the position; `write` repeats it, waiting for writability in between, until all bytes are taken.
// Closing empties the socket reference, which marks the stream closed, and then sends the
// disconnect or closes the socket as the constructor's flags say.
CSocketOutStream::CSocketOutStream(CSocket* socket, bool disconnectOnClose, bool closeSocketOnClose)
    : m_socket(socket), m_disconnectOnClose(disconnectOnClose),
      m_closeSocketOnClose(closeSocketOnClose) {}

CSocketOutStream::~CSocketOutStream() = default;

int64_t CSocketOutStream::getPosition() { return int64_t(m_sent); }

int64_t CSocketOutStream::getLength() { return -1; }

bool CSocketOutStream::isClosed() { return !m_socket; }

void CSocketOutStream::close() {
    if (!m_socket)
        return;
    P<CSocket> socket = std::move(m_socket);
    if (m_disconnectOnClose)
        socket->sendDisconnect();
    if (m_closeSocketOnClose)
        socket->close();
}

P<IURI> CSocketOutStream::getURI() { return nullptr; }

void CSocketOutStream::copyFrom(IInStream* in, void* buffer, int32_t bufferSize,
                                ICancellation* cancel) {
    copyStreamFrom(*this, *in, buffer, bufferSize, cancel);
}

void CSocketOutStream::write(const void* buffer, int32_t n) {
    const char* data = static_cast<const char*>(buffer);
    while (n > 0) {
        if (!m_socket)
            throw CStreamClosedError();
        // With n = 10 and 4 bytes taken, the next round sends 6 from offset 4. If a later round
        // throws, the bytes already taken stay counted in `getPosition`.
        const int32_t taken = writeNonBlocking(data, n);
        data += taken;
        n -= taken;
        if (n > 0)
            m_socket->waitFor(os::kSocketWritable);
    }
}

int32_t CSocketOutStream::writeNonBlocking(const void* buffer, int32_t n) {
    // While the connect is pending this returns 0, so `write` waits and tries again rather than
    // sending too early.
    if (!m_socket || n <= 0 || !m_socket->isReady())
        return 0;
    const int32_t taken = m_socket->send(buffer, n);
    m_sent += uint64_t(taken);
    return taken;
}

void CSocketOutStream::flush() { throw CMethodNotImplementedError("flush", this); }

}  // namespace peru::net::win32
