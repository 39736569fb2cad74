// peru/net/win32/socket.cpp: readiness and transfers of one socket.
#include "peru/net/win32/socket.h"

#include "peru/net/win32/os/socket_calls.h"
#include "peru/net/win32/socket_error.h"

namespace peru::net::win32 {

// Drives one socket handle from a started connect through its transfers to a single close. The
// ready flag latches on the first poll that reports any bits, and the pending error is fetched at
// that point. Streams ask `isReady` first and then call `receive` or `send`, which throws a stored
// error before touching the handle.
CSocket::CSocket(int handle) : m_handle(handle) { isReady(); }

CSocket::~CSocket() { close(); }

int CSocket::poll(int timeoutMs) {
    if (m_handle < 0)
        return 0;
    return os::pollSocket(m_handle, os::kSocketReadable | os::kSocketWritable, timeoutMs);
}

void CSocket::noteReadiness(int bits) {
    if (!bits)
        return;
    m_ready = true;
    // A finished attempt that failed leaves its error here; it is raised by
    // the first transfer, as the connection's user expects.
    m_pendingError = os::takePendingError(m_handle);
}

bool CSocket::isReady() {
    if (!m_ready && m_handle >= 0)
        noteReadiness(poll(0));
    return m_ready;
}

void CSocket::waitReady() {
    // A poll that yields no bits loops again; a closed handle ends the wait with the flag still
    // unset.
    while (!m_ready && m_handle >= 0)
        noteReadiness(poll(-1));
}

void CSocket::waitFor(int wanted) {
    if (m_handle >= 0)
        os::pollSocket(m_handle, wanted, -1);
}

void CSocket::raisePendingError() {
    // Cleared before the throw, so a failed connect is raised once; later transfers go straight to
    // the OS call.
    const int32_t code = m_pendingError;
    m_pendingError = 0;
    throw CSocketError(code);
}

int32_t CSocket::receive(void* buffer, int32_t size) {
    if (m_pendingError)
        raisePendingError();
    return os::receiveSome(m_handle, buffer, size);
}

int32_t CSocket::send(const void* data, int32_t length) {
    if (m_pendingError)
        raisePendingError();
    return os::sendSome(m_handle, data, length);
}

void CSocket::shutdownReceive() {
    if (m_handle >= 0)
        os::shutdownSocket(m_handle, true);
}

void CSocket::sendDisconnect() {
    if (m_handle >= 0)
        os::shutdownSocket(m_handle, false);
}

void CSocket::close() {
    if (m_handle >= 0) {
        os::closeSocket(m_handle);
        // The -1 turns later polls, waits and shutdowns into no-ops, so a reused descriptor number
        // is not touched.
        m_handle = -1;
    }
}

}  // namespace peru::net::win32
