// peru/net/http_error.h: an HTTP error status (400 to 599) of a response.
#pragma once

#include <cstdint>

#include "peru/net/i_net_address.h"
#include "peru/uri_error.h"
#include "peru_net_export.h"

namespace peru::net {

/// "HTTP error <status> (<server address>)" and ": <reason>" when the server
/// gave one; the server is the address connected to ("unknown" without one).
/// Keeps the stream's URI and the status; clones copy both.
class PERU_NET_EXPORT CHTTPError : public CURIError {
public:
    CHTTPError(const IURI* uri, int32_t status, const String& reasonPhrase,
               const INetAddress* server);
    CHTTPError(const CHTTPError& other) = default;
    ~CHTTPError() override;
    P<CException> clone() const override;

    int32_t getStatus() const { return m_status; }

private:
    int32_t m_status;
};

}  // namespace peru::net
