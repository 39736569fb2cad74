// web/http_exception.cpp
#include "web/http_exception.h"

namespace curlpp::http {

CHTTPException::CHTTPException(int32_t status, const peru::String& text,
                               const peru::String& type)
    : CException(text, type), m_status(status) {}

CHTTPException::~CHTTPException() = default;

peru::P<peru::CException> CHTTPException::clone() const {
    return peru::newObject<CHTTPException>(*this);
}

}  // namespace curlpp::http
