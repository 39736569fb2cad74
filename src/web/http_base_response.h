// web/http_base_response.h: `curlpp::http::CHTTPBaseResponse`, the header
// every response keeps, and the text of a seekable body.
#pragma once

#include "peru/object.h"
#include "web/i_http_response.h"
#include "web_export.h"

namespace curlpp::http {

/// Keeps the header the client sets (null until then). One thread at a
/// time.
class WEB_EXPORT CHTTPBaseResponse : public peru::CObject, public virtual IHTTPResponse {
public:
    CHTTPBaseResponse();
    ~CHTTPBaseResponse() override;

    void setHeader(const peru::P<IHTTPHeader>& header) override;
    peru::P<IHTTPHeader> getHeader() override;

protected:
    /// The whole content of `body` when it is a seekable input stream, read
    /// in pieces of 1024 bytes from its start; its position is kept. The
    /// empty text for any other stream.
    static peru::String readBodyText(peru::IBase* body);

private:
    peru::P<IHTTPHeader> m_header;
};

}  // namespace curlpp::http
