// web/curl_base.cpp
#include "web/curl_base.h"

#include <curl/curl.h>

#include "web/curl_exception.h"
#include "web/curl_initializer.h"

namespace curlpp {

CURLBase::CURLBase() {
    getCURLInitializer()->ensureInitialized();
    m_handle = curl_easy_init();
    if (!m_handle)
        throw CURLException(CURLE_FAILED_INIT, peru::String(u"Failed to initilize Curl"));
}

CURLBase::~CURLBase() { curl_easy_cleanup(m_handle); }

void CURLBase::reset() { curl_easy_reset(m_handle); }

}  // namespace curlpp
