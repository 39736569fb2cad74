// peru/net/win32/socket_in_stream.h: the input stream over a socket.
#pragma once

#include <cstdint>
#include <memory>

#include "peru/i_in_stream.h"
#include "peru/net/win32/socket.h"
#include "peru/object.h"

namespace peru::net::win32 {

/// Reads from a socket it shares with the connection and the output stream.
/// One thread at a time. `readNonBlocking` delivers what is there now;
/// `read` waits on the socket's own readable event before each retry, without
/// a time-out, until n bytes came or the peer closed. Skips read through a
/// 1024-byte buffer. Transfers raise `CSocketError`; `readFully` and
/// `skipFully` `CEndOfStreamError` (no URI); blocking calls on a closed
/// stream `CStreamClosedError`.
class PERU_NET_EXPORT CSocketInStream : public CObject, public virtual IInStream {
public:
    CSocketInStream(CSocket* socket, bool shutdownOnClose, bool closeSocketOnClose);
    ~CSocketInStream() override;

    int64_t getPosition() override;
    int64_t getLength() override;
    bool isClosed() override;
    void close() override;
    P<IURI> getURI() override;
    void copyTo(IOutStream* out, void* buffer, int32_t bufferSize, ICancellation* cancel) override;
    void readFully(void* buffer, int32_t n) override;
    int32_t read(void* buffer, int32_t n) override;
    int32_t readNonBlocking(void* buffer, int32_t n) override;
    void skipFully(int32_t n) override;
    int32_t skip(int32_t n) override;
    int32_t skipNonBlocking(int32_t n) override;
    bool isAtEnd() override;

private:
    /// Reads until n bytes came or the end; waits only when `blocking`.
    int32_t readUpTo(char* buffer, int32_t n, bool blocking);
    enum class ESkipMode { kFully, kBlocking, kNow };
    int32_t skipBy(int32_t n, ESkipMode mode);

    static constexpr int32_t kSkipBufferSize = 1024;

    P<CSocket> m_socket;
    bool m_shutdownOnClose;
    bool m_closeSocketOnClose;
    uint64_t m_received = 0;
    std::unique_ptr<char[]> m_skipBuffer;
    bool m_atEnd = false;
};

}  // namespace peru::net::win32
