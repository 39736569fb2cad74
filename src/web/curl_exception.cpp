// web/curl_exception.cpp
#include "web/curl_exception.h"

#include <curl/curl.h>

namespace curlpp {

CURLException::CURLException(int32_t code, const peru::String& text, const peru::String& type)
    : CException(text, type), m_code(code) {}

CURLException::~CURLException() = default;

peru::P<peru::CException> CURLException::clone() const {
    return peru::newObject<CURLException>(*this);
}

CURLException CURLException::fromCode(int32_t code) {
    return CURLException(code,
                         peru::String::fromCodePage(curl_easy_strerror(CURLcode(code)), -1));
}

}  // namespace curlpp
