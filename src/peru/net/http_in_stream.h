// peru/net/http_in_stream.h: the body of an HTTP GET as an input stream.
#pragma once

#include <cstdint>
#include <vector>

#include "peru/i_in_stream.h"
#include "peru/net/http_client.h"
#include "peru/object.h"
#include "peru/uri.h"

namespace peru::net {

/// Opens its client at construction and runs the exchange on the first
/// operation that needs the response. One thread at a time. Raises
/// `CURITypeNotSupportedError` at construction for other schemes than
/// "http"; `CHTTPError` on every operation for a status from 400 to 599;
/// `CStreamClosedError` after `close` (but from `close`, `isClosed` and
/// `getURI`); `CEndOfStreamError` from short `readFully`/`skipFully`; and
/// what the exchange raises.
class PERU_NET_EXPORT CHTTPInStream : public CObject, public virtual IInStream {
public:
    explicit CHTTPInStream(const IURI& uri);
    ~CHTTPInStream() override;

    int64_t getPosition() override;
    /// Content-Length once the head is there, else -1.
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
    void checkOpen();
    bool ensureResponse(bool blocking);
    int32_t readBody(void* buffer, int32_t n, bool blocking);
    int32_t skipBy(int32_t n, bool blocking);

    P<CURI> m_uri;
    P<CHTTPClient> m_client;
    P<CHTTPResponse> m_response;
    int64_t m_length = -1;
    int64_t m_position = 0;
    std::vector<char> m_skipBuffer;
};

}  // namespace peru::net
