// peru/net/win32/socket_out_stream.h: the output stream over a socket.
#pragma once

#include <cstdint>

#include "peru/i_out_stream.h"
#include "peru/net/win32/socket.h"
#include "peru/object.h"

namespace peru::net::win32 {

/// Writes to a socket it shares with the connection and the input stream.
/// One thread at a time. `writeNonBlocking` takes what the socket takes now
/// (0 while the connection attempt runs); `write` waits on the socket's own
/// writable event before each retry, without a time-out. Transfers raise
/// `CSocketError`; `write` on a closed stream `CStreamClosedError`; `flush`
/// `CMethodNotImplementedError`.
class PERU_NET_EXPORT CSocketOutStream : public CObject, public virtual IOutStream {
public:
    CSocketOutStream(CSocket* socket, bool disconnectOnClose, bool closeSocketOnClose);
    ~CSocketOutStream() override;

    int64_t getPosition() override;
    int64_t getLength() override;
    bool isClosed() override;
    void close() override;
    P<IURI> getURI() override;
    void copyFrom(IInStream* in, void* buffer, int32_t bufferSize, ICancellation* cancel) override;
    void write(const void* buffer, int32_t n) override;
    int32_t writeNonBlocking(const void* buffer, int32_t n) override;
    void flush() override;

private:
    P<CSocket> m_socket;
    bool m_disconnectOnClose;
    bool m_closeSocketOnClose;
    uint64_t m_sent = 0;
};

}  // namespace peru::net::win32
