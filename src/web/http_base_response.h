// web/http_base_response.h: `curlpp::http::CHTTPBaseResponse`, the header
// every response keeps, and the text of a seekable body.
#pragma once

#include <cstdint>

#include "peru/object.h"
#include "web/i_http_response.h"
#include "web_export.h"

namespace curlpp::http {

/// Keeps the header the client sets (null until then). One thread at a
/// time.
class WEB_EXPORT CHTTPBaseResponse : public peru::CObject, public virtual IHTTPResponse {
public:
    /// The most bytes of a body kept in memory: 64 MiB, far above any portal
    /// answer (JSON documents of a few KiB). A longer body ends the transfer
    /// with `peru::CException`.
    static constexpr int64_t kMaxBodyBytesInMemory = int64_t(64) << 20;
    /// The most characters of a body quoted in an error text.
    static constexpr int kMaxQuotedBodyChars = 1000;

    CHTTPBaseResponse();
    ~CHTTPBaseResponse() override;

    /// `body` cut to `kMaxQuotedBodyChars` characters (then "..."), for
    /// error texts that quote an answer.
    static peru::String quoteBody(const peru::String& body);

    void setHeader(const peru::P<IHTTPHeader>& header) override;
    peru::P<IHTTPHeader> getHeader() override;

protected:
    /// The whole content of `body` when it is a seekable input stream, read
    /// in pieces of 1024 bytes from its start; its position is kept. The
    /// empty text for any other stream.
    static peru::String readBodyText(peru::IBase* body);
    /// Raises `peru::CException` when `length` more bytes would take a body
    /// held in memory of `held` bytes past `kMaxBodyBytesInMemory`.
    static void checkBodyInMemory(int64_t held, int32_t length);

private:
    peru::P<IHTTPHeader> m_header;
};

}  // namespace curlpp::http
