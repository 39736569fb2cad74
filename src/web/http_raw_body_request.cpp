// web/http_raw_body_request.cpp
#include "web/http_raw_body_request.h"

#include "peru/object_error.h"
#include "peru/uri.h"

namespace curlpp::http {

CHTTPRawBodyRequest::CHTTPRawBodyRequest(const peru::IURI* uri,
                                         const peru::P<peru::IInStream>& body,
                                         const peru::String& contentType, EHTTPMethod method)
    : m_uri(peru::makeURI(*uri)), m_body(body), m_contentType(contentType), m_method(method) {
    if (!m_body)
        throw peru::CInvalidArgError(peru::String(u"body"), peru::String(u"CHTTPRawBodyRequest"));
}

CHTTPRawBodyRequest::~CHTTPRawBodyRequest() = default;

void CHTTPRawBodyRequest::applyTo(IHTTPClient* client) {
    CHTTPBaseRequest::applyTo(client);
    client->setURL(m_uri.get());
    client->addHeader(peru::String(u"Content-Type"), m_contentType);
    client->setBody(m_body);
    client->setMethod(m_method);
}

}  // namespace curlpp::http
