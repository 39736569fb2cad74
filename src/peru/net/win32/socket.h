// peru/net/win32/socket.h: `CSocket`, the owner of one non-blocking socket.
#pragma once

#include <cstdint>

#include "peru/object.h"
#include "peru_net_export.h"

namespace peru::net::win32 {

/// A non-blocking IPv4 stream socket, shared by a connection and its streams
/// through `P<CSocket>`; used by one thread at a time. The ready flag is set
/// once the socket has reported any readiness (the connection attempt has
/// ended); a failed attempt is raised by the first `receive` or `send`.
/// Raises `CSocketError`.
class PERU_NET_EXPORT CSocket : public CObject {
public:
    /// Takes over `handle` (a socket whose connection has been started) and
    /// polls it once without waiting.
    explicit CSocket(int handle);
    /// Closes a still-open handle.
    ~CSocket() override;

    /// One poll for reading and writing: bits 1 readable, 2 writable, 4
    /// error; 0 on a time-out. A negative time-out waits as long as it takes.
    int poll(int timeoutMs);
    /// Polls without waiting while the flag is not yet set.
    bool isReady();
    /// Waits until the socket has reported readiness.
    void waitReady();
    /// Waits for the readiness `wanted` (bits 1 and 2) of one stream, or an
    /// error; no time-out.
    void waitFor(int wanted);

    /// The count, 0 when nothing is there yet, -1 when the peer closed in
    /// order.
    int32_t receive(void* buffer, int32_t size);
    /// The count, 0 when the socket takes nothing now.
    int32_t send(const void* data, int32_t length);
    void shutdownReceive();
    void sendDisconnect();
    /// Closes the handle once; later calls do nothing.
    void close();
    /// -1 once closed.
    int getHandle() const { return m_handle; }

private:
    void noteReadiness(int bits);
    void raisePendingError();

    int m_handle;
    bool m_ready = false;
    int32_t m_pendingError = 0;
};

}  // namespace peru::net::win32
