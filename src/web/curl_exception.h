// web/curl_exception.h: `curlpp::CURLException`, a failed libcurl call or
// form part, with libcurl's code.
#pragma once

#include <cstdint>

#include "peru/exception.h"
#include "web_export.h"

namespace curlpp {

/// Type names of the layer's errors.
inline constexpr const char16_t* kCURLExceptionType = u"curlpp.curl.exception";
inline constexpr const char16_t* kCURLFormExceptionType = u"curlpp.curl.form.exception";

/// A libcurl result code (CURLcode), or a curl_formadd code for a form part,
/// with its text. Thrown by value; `clone` keeps the code.
class WEB_EXPORT CURLException : public peru::CException {
public:
    CURLException(int32_t code, const peru::String& text,
                  const peru::String& type = peru::String(kCURLExceptionType));
    CURLException(const CURLException& other) = default;
    ~CURLException() override;

    int32_t getCode() const { return m_code; }
    peru::P<peru::CException> clone() const override;

    /// The error of a libcurl result code, with libcurl's own text.
    static CURLException fromCode(int32_t code);

private:
    int32_t m_code;
};

}  // namespace curlpp
