// web/http_raw_body_request.h: the POST and PUT requests whose body is read
// from a stream: `curlpp::http::CHTTPRawPostRequest` and
// `curlpp::http::CHTTPRawPutRequest`.
#pragma once

#include <cstdint>

#include "peru/i_in_stream.h"
#include "peru/i_uri.h"
#include "peru/p.h"
#include "web/http_base_request.h"
#include "web/i_http_client.h"
#include "web_export.h"

namespace curlpp::http {

/// Sends its own headers, then "Content-Type" and "Content-Length", and
/// streams the body. Keeps a copy of its URI and the body stream (not
/// null); performing it changes nothing, so it can be performed again once
/// the stream is back at its start. One thread at a time.
class WEB_EXPORT CHTTPRawBodyRequest : public CHTTPBaseRequest {
public:
    CHTTPRawBodyRequest(const peru::IURI* uri, const peru::P<peru::IInStream>& body,
                        const peru::String& contentType, EHTTPMethod method);
    ~CHTTPRawBodyRequest() override;

    peru::P<peru::IURI> getURI() override { return m_uri; }
    void applyTo(IHTTPClient* client) override;

private:
    peru::P<peru::IURI> m_uri;
    peru::P<peru::IInStream> m_body;
    peru::String m_contentType;
    EHTTPMethod m_method;
};

class WEB_EXPORT CHTTPRawPostRequest : public CHTTPRawBodyRequest {
public:
    CHTTPRawPostRequest(const peru::IURI* uri, const peru::P<peru::IInStream>& body,
                        const peru::String& contentType)
        : CHTTPRawBodyRequest(uri, body, contentType, kMethodPost) {}
};

class WEB_EXPORT CHTTPRawPutRequest : public CHTTPRawBodyRequest {
public:
    CHTTPRawPutRequest(const peru::IURI* uri, const peru::P<peru::IInStream>& body,
                       const peru::String& contentType)
        : CHTTPRawBodyRequest(uri, body, contentType, kMethodPut) {}
};

}  // namespace curlpp::http
