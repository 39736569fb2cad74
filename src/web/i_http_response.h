// web/i_http_response.h: `curlpp::http::IHTTPResponse`, where a transfer
// puts the body and the head of the answer.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/p.h"
#include "peru/string.h"
#include "web/i_http_header.h"

namespace curlpp::http {

/// Filled by one transfer (`write` calls, `setHeader`, then `finish`) on the
/// performing thread, then read by its user.
class IHTTPResponse : public virtual peru::IBase {
public:
    virtual void setHeader(const peru::P<IHTTPHeader>& header) = 0;
    virtual peru::P<IHTTPHeader> getHeader() = 0;
    virtual peru::String getBodyText() = 0;
    /// Takes body bytes; answers how many were taken.
    virtual int32_t write(const void* data, int32_t length) = 0;
    /// Once after a successful transfer; may raise `peru::CException`.
    virtual void finish() = 0;
};

}  // namespace curlpp::http
