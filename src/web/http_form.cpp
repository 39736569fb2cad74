// web/http_form.cpp: the multipart form over libcurl's curl_formadd, whose
// result codes the layer reports. libcurl 7.88 marks that interface
// deprecated; this file alone uses it.
#include "web/http_client.h"

#include <curl/curl.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "peru/win32/utf8_text.h"
#include "web/curl_exception.h"
#include "web/http_client_callbacks.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace curlpp::http {

namespace {

/// Frees a form that failed half way unless it was handed on.
class CFormBuilder {
public:
    ~CFormBuilder() {
        if (m_first)
            curl_formfree(m_first);
    }
    void check(CURLFORMcode code) {
        if (code != CURL_FORMADD_OK)
            throw CURLException(code, formCodeText(code), peru::String(kCURLFormExceptionType));
    }
    curl_httppost* release() {
        curl_httppost* form = m_first;
        m_first = m_last = nullptr;
        return form;
    }
    curl_httppost* m_first = nullptr;
    curl_httppost* m_last = nullptr;
};

}  // namespace

peru::String formCodeText(int32_t code) {
    static const char16_t* const kTexts[] = {u"OK",           u"Memory",     u"Option Twice",
                                             u"NULL",         u"Unknown option", u"Incomplete",
                                             u"Illegal array", u"Disable"};
    if (code >= 0 && code < static_cast<int32_t>(std::size(kTexts)))
        return peru::String(kTexts[code]);
    throw peru::CException(
        peru::String(("Unknown CURLFORMCode (" + std::to_string(code) + ")").c_str()),
        peru::String(u""));
}

curl_httppost* buildForm(const std::vector<SHTTPPair>& formData,
                         const std::vector<SFormFilePart>& parts, CHTTPClient* client,
                         std::vector<std::unique_ptr<peru::IInstanceWrapper>>& holders) {
    CFormBuilder form;
    for (const SHTTPPair& pair : formData) {
        const std::string name = peru::win32::toUTF8Bytes(pair.first);
        const std::string value = peru::win32::toUTF8Bytes(pair.second);
        form.check(curl_formadd(&form.m_first, &form.m_last, CURLFORM_COPYNAME, name.c_str(),
                                CURLFORM_COPYCONTENTS, value.c_str(), CURLFORM_END));
    }
    for (const SFormFilePart& part : parts) {
        holders.push_back(std::make_unique<TClientStreamHolder<peru::CInstanceWrapperWeak>>(
            part.stream.get(), client));
        const std::string name = peru::win32::toUTF8Bytes(part.name);
        const std::string fileName = peru::win32::toUTF8Bytes(part.fileName);
        const std::string type = peru::win32::toUTF8Bytes(part.contentType.getDescription());
        form.check(curl_formadd(&form.m_first, &form.m_last, CURLFORM_COPYNAME, name.c_str(),
                                CURLFORM_CONTENTLEN,
                                static_cast<curl_off_t>(part.stream->getLength()),
                                CURLFORM_CONTENTTYPE, type.c_str(), CURLFORM_FILENAME,
                                fileName.c_str(), CURLFORM_STREAM, holders.back().get(),
                                CURLFORM_END));
    }
    return form.release();
}

void attachForm(CURL* handle, curl_httppost* form) {
    const CURLcode code = curl_easy_setopt(handle, CURLOPT_HTTPPOST, form);
    if (code != CURLE_OK)
        throw CURLException::fromCode(code);
}

void detachAndFreeForm(CURL* handle, curl_httppost* form) {
    curl_easy_setopt(handle, CURLOPT_HTTPPOST, static_cast<curl_httppost*>(nullptr));
    curl_formfree(form);
}

}  // namespace curlpp::http

#pragma GCC diagnostic pop
