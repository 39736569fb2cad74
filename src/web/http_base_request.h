// web/http_base_request.h: `curlpp::http::CHTTPBaseRequest`, the headers
// that every request adds before its own description.
#pragma once

#include <utility>
#include <vector>

#include "peru/object.h"
#include "web/i_http_request.h"
#include "web_export.h"

namespace curlpp::http {

/// Keeps the headers added to it and hands them to the client in that
/// order. Subclasses answer the URI. One thread at a time.
class WEB_EXPORT CHTTPBaseRequest : public peru::CObject, public virtual IHTTPRequest {
public:
    CHTTPBaseRequest();
    ~CHTTPBaseRequest() override;

    void addHeader(const peru::String& name, const peru::String& value) override;
    void applyTo(IHTTPClient* client) override;

private:
    std::vector<std::pair<peru::String, peru::String>> m_headers;
};

}  // namespace curlpp::http
