// web/i_http_header.h: `curlpp::http::IHTTPHeader`, the parsed head of one
// response.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/string.h"

namespace curlpp::http {

class IHTTPHeader : public virtual peru::IBase {
public:
    virtual int32_t getStatusCode() = 0;
    virtual peru::String getReasonPhrase() = 0;
    /// The value of the named field (names compare ignoring ASCII case); the
    /// empty string when absent.
    virtual peru::String getField(const peru::String& name) = 0;
};

}  // namespace curlpp::http
