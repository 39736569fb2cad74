// web/i_http_client.h: `curlpp::http::IHTTPClient`, a synchronous HTTP and
// HTTPS client: a request describes itself, `perform` runs the transfer.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/i_in_stream.h"
#include "peru/i_uri.h"
#include "peru/mime_type.h"
#include "peru/p.h"
#include "peru/string.h"
#include "web/i_http_listener.h"
#include "web/i_http_request.h"
#include "web/i_http_response.h"

namespace curlpp::http {

/// Methods of `setMethod`; any other value is GET.
enum EHTTPMethod : int32_t { kMethodGet = 0, kMethodPost = 1, kMethodPut = 2 };

class IHTTPClient : public virtual peru::IBase {
public:
    virtual void setUserAgent(const peru::String& agent) = 0;
    virtual void setMethod(int32_t method) = 0;
    virtual void addPostData(const peru::String& name, const peru::String& value) = 0;
    virtual void addFormData(const peru::String& name, const peru::String& value) = 0;
    /// Raises `peru::CInvalidArgError` for a name or value holding CR, LF or
    /// NUL (a second header line smuggled in).
    virtual void addHeader(const peru::String& name, const peru::String& value) = 0;
    virtual void addFormFile(const peru::P<peru::IInStream>& stream, const peru::String& name,
                             const peru::String& fileName,
                             const peru::CMimeType& contentType) = 0;
    /// The stream's whole length is announced as Content-Length; a null
    /// stream or one of unknown length raises `peru::CInvalidArgError`.
    virtual void setBody(const peru::P<peru::IInStream>& stream) = 0;
    virtual void setURL(const peru::IURI* uri) = 0;
    virtual peru::P<peru::IURI> getEffectiveURL() = 0;
    /// Runs one transfer; answers the last response's HTTP status.
    virtual int32_t perform(IHTTPRequest* request, IHTTPResponse* response) = 0;
    /// `perform` into a new in-memory response, answered.
    virtual peru::P<IHTTPResponse> execute(IHTTPRequest* request) = 0;
    /// Without a reference: remove the listener before it dies.
    virtual void addListener(IHTTPListener* listener) = 0;
    virtual void addOwnedListener(IHTTPListener* listener) = 0;
    virtual bool removeListener(IHTTPListener* listener) = 0;
};

}  // namespace curlpp::http
