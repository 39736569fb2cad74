// web/http_base_request.cpp
#include "web/http_base_request.h"

#include "web/i_http_client.h"

namespace curlpp::http {

CHTTPBaseRequest::CHTTPBaseRequest() = default;

CHTTPBaseRequest::~CHTTPBaseRequest() = default;

void CHTTPBaseRequest::addHeader(const peru::String& name, const peru::String& value) {
    m_headers.emplace_back(name, value);
}

void CHTTPBaseRequest::applyTo(IHTTPClient* client) {
    for (const auto& [name, value] : m_headers)
        client->addHeader(name, value);
}

}  // namespace curlpp::http
