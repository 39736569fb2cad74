// web/i_http_request.h: `curlpp::http::IHTTPRequest`, a request that
// describes itself to a client.
#pragma once

#include "peru/i_base.h"
#include "peru/i_uri.h"
#include "peru/p.h"
#include "peru/string.h"

namespace curlpp::http {

class IHTTPClient;

class IHTTPRequest : public virtual peru::IBase {
public:
    virtual peru::P<peru::IURI> getURI() = 0;
    virtual void addHeader(const peru::String& name, const peru::String& value) = 0;
    /// Calls the client's `setURL`, `addHeader`, `setBody`, `setMethod`...
    virtual void applyTo(IHTTPClient* client) = 0;
};

}  // namespace curlpp::http
