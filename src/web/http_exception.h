// web/http_exception.h: `curlpp::http::CHTTPException`, a response that
// arrived but could not be finished (its body did not parse, say).
#pragma once

#include <cstdint>

#include "peru/exception.h"
#include "web_export.h"

namespace curlpp::http {

/// Carries the response's HTTP status; its text holds the finishing error's
/// text, "\n" and the body text, its type the finishing error's type.
class WEB_EXPORT CHTTPException : public peru::CException {
public:
    CHTTPException(int32_t status, const peru::String& text, const peru::String& type);
    CHTTPException(const CHTTPException& other) = default;
    ~CHTTPException() override;

    int32_t getStatus() const { return m_status; }
    peru::P<peru::CException> clone() const override;

private:
    int32_t m_status;
};

}  // namespace curlpp::http
