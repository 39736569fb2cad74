// web/http_client.cpp
#include "web/http_client.h"

#include <curl/curl.h>

#include <cctype>
#include <string>

#include "peru/exception.h"
#include "peru/object_error.h"
#include "peru/uri.h"
#include "peru/win32/utf8_text.h"
#include "web/curl_exception.h"
#include "web/http_client_callbacks.h"
#include "web/http_exception.h"
#include "web/http_in_stream.h"
#include "web/http_response.h"

namespace curlpp::http {

namespace {

/// libcurl follows at most this many redirects.
constexpr long kMaxRedirects = 10;
/// Bytes the read call-back is asked for at once. Against libcurl's 64 KiB
/// default, bench/web's 1 GiB TLS PUT went from 0.96-1.05x curl's own tool
/// to 1.08-1.28x; the buffer is the only memory an upload holds.
constexpr long kUploadBufferBytes = 1 << 20;

std::string bytesOf(const peru::String& text) { return peru::win32::toUTF8Bytes(text); }

template <class T> void setOption(CURL* handle, CURLoption option, T value) {
    const CURLcode code = curl_easy_setopt(handle, option, value);
    if (code != CURLE_OK)
        throw CURLException::fromCode(code);
}

/// Raises for a text that would end a header line early or start another.
void checkHeaderText(const peru::String& text, const char16_t* argument, peru::IBase* client) {
    if (bytesOf(text).find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
        throw peru::CInvalidArgError(peru::String(argument), peru::String(u"addHeader"), client);
}

bool startsWithIgnoringCase(const std::string& text, const char* prefix) {
    for (size_t i = 0; prefix[i]; ++i) {
        if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    }
    return true;
}

/// The escaped "name=value&..." text of post data.
std::string encodePostData(CURL* handle, const std::vector<SHTTPPair>& pairs) {
    auto escape = [handle](const peru::String& text) {
        const std::string bytes = bytesOf(text);
        char* escaped = curl_easy_escape(handle, bytes.data(), static_cast<int>(bytes.size()));
        if (!escaped)
            throw CURLException::fromCode(CURLE_OUT_OF_MEMORY);
        std::string result(escaped);
        curl_free(escaped);
        return result;
    };
    std::string text;
    for (const SHTTPPair& pair : pairs) {
        if (!text.empty())
            text += '&';
        text += escape(pair.first) + "=" + escape(pair.second);
    }
    return text;
}

}  // namespace

CHTTPClient::CHTTPClient() = default;

CHTTPClient::~CHTTPClient() { cleanUp(); }

void CHTTPClient::setUserAgent(const peru::String& agent) {
    checkHeaderText(agent, u"agent", this);
    setOption(getHandle(), CURLOPT_USERAGENT, bytesOf(agent).c_str());
    addHeader(peru::String(u"User-Agent"), agent);
}

void CHTTPClient::setMethod(int32_t method) {
    m_method = method == kMethodPost || method == kMethodPut ? method : kMethodGet;
    if (m_method == kMethodPost)
        setOption(getHandle(), CURLOPT_POST, 1L);
    else if (m_method == kMethodPut)
        setOption(getHandle(), CURLOPT_UPLOAD, 1L);
    else
        setOption(getHandle(), CURLOPT_HTTPGET, 1L);
}

void CHTTPClient::addPostData(const peru::String& name, const peru::String& value) {
    m_postData.emplace_back(name, value);
}

void CHTTPClient::addFormData(const peru::String& name, const peru::String& value) {
    m_formData.emplace_back(name, value);
}

void CHTTPClient::addHeader(const peru::String& name, const peru::String& value) {
    checkHeaderText(name, u"name", this);
    checkHeaderText(value, u"value", this);
    m_headers.emplace_back(name, value);
}

void CHTTPClient::addFormFile(const peru::P<peru::IInStream>& stream, const peru::String& name,
                              const peru::String& fileName, const peru::CMimeType& contentType) {
    m_formFiles.push_back({stream, name, fileName, contentType});
}

void CHTTPClient::setBody(const peru::P<peru::IInStream>& stream) {
    const int64_t size = stream ? stream->getLength() : -1;
    // The size goes out ahead as Content-Length: a stream that does not
    // know it would announce "-1".
    if (size < 0)
        throw peru::CInvalidArgError(peru::String(u"stream"), peru::String(u"setBody"), this);
    m_body = stream;
    addHeader(peru::String(u"Content-Length"), peru::String::fromInt64(size));
    setOption(getHandle(), CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
}

void CHTTPClient::setURL(const peru::IURI* uri) {
    m_url = bytesOf(uri->getDescription());
    setOption(getHandle(), CURLOPT_URL, m_url.c_str());
}

peru::P<peru::IURI> CHTTPClient::getEffectiveURL() {
    char* url = nullptr;
    const CURLcode code = curl_easy_getinfo(getHandle(), CURLINFO_EFFECTIVE_URL, &url);
    if (code != CURLE_OK)
        throw CURLException::fromCode(code);
    return peru::makeURI(peru::String::fromCodePage(url ? url : "", -1));
}

int32_t CHTTPClient::perform(IHTTPRequest* request, IHTTPResponse* response) {
    reset();
    m_callbackError = nullptr;
    try {
        setUp();
        m_request = request;
        request->applyTo(this);
        prepareBody();
        m_response = response;
        const CURLcode code = curl_easy_perform(getHandle());
        if (m_callbackError)
            std::rethrow_exception(m_callbackError);
        if (code != CURLE_OK)
            throw CURLException::fromCode(code);
        response->setHeader(m_header);
    } catch (...) {
        cleanUp();
        throw;
    }
    try {
        response->finish();
    } catch (const peru::CException& error) {
        cleanUp();
        throw CHTTPException(m_header->getStatusCode(),
                             error.getText() + peru::String(u"\n") +
                                 CHTTPBaseResponse::quoteBody(response->getBodyText()),
                             error.getType());
    } catch (...) {
        cleanUp();
        throw;
    }
    cleanUp();
    notifyLocationChanged(getEffectiveURL().get());
    return m_header->getStatusCode();
}

peru::P<IHTTPResponse> CHTTPClient::execute(IHTTPRequest* request) {
    peru::P<IHTTPResponse> response = peru::newObject<CHTTPResponse>(nullptr);
    m_response = response;
    perform(request, response.get());
    return response;
}

void CHTTPClient::addListener(IHTTPListener* listener) { m_listeners.add(listener, false); }

void CHTTPClient::addOwnedListener(IHTTPListener* listener) { m_listeners.add(listener, true); }

bool CHTTPClient::removeListener(IHTTPListener* listener) { return m_listeners.remove(listener); }

void CHTTPClient::setCertificateAuthorityFile(const peru::String& path) {
    m_certificateAuthorityFile = path;
}

void CHTTPClient::setUp() {
    CURL* handle = getHandle();
    m_headerList = nullptr;
    m_form = nullptr;
    m_header = peru::newObject<CHTTPHeader>();
    setOption(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // The header parser reads HTTP/1.x status lines only: never negotiate h2.
    setOption(handle, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    setOption(handle, CURLOPT_NOSIGNAL, 1L);
    setOption(handle, CURLOPT_HEADERDATA, this);
    setOption(handle, CURLOPT_HEADERFUNCTION, &headerCallback);
    setOption(handle, CURLOPT_WRITEDATA, this);
    setOption(handle, CURLOPT_WRITEFUNCTION, &writeCallback);
    setOption(handle, CURLOPT_READDATA, static_cast<void*>(nullptr));
    setOption(handle, CURLOPT_READFUNCTION, &readCallback);
    setOption(handle, CURLOPT_UPLOAD_BUFFERSIZE, kUploadBufferBytes);
    setOption(handle, CURLOPT_FOLLOWLOCATION, 1L);
    setOption(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    setOption(handle, CURLOPT_NOPROGRESS, 0L);
    setOption(handle, CURLOPT_XFERINFOFUNCTION, &progressCallback);
    setOption(handle, CURLOPT_XFERINFODATA, this);
    setOption(handle, CURLOPT_ACCEPT_ENCODING, "gzip, deflate, identity");
    if (!m_certificateAuthorityFile->isNull())
        setOption(handle, CURLOPT_CAINFO, bytesOf(m_certificateAuthorityFile).c_str());
    if (m_stallTimeoutSeconds > 0) {
        // Below one byte a second for that long counts as stalled.
        setOption(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
        setOption(handle, CURLOPT_LOW_SPEED_TIME, m_stallTimeoutSeconds);
    }
}

void CHTTPClient::prepareBody() {
    CURL* handle = getHandle();
    if (!m_postData.empty() && !m_formData.empty())
        throw CURLException(34, peru::String(u"It is not allowed to mix PostData and FormData"));
    // A redirect never leaves https once started there, nor goes beyond http.
    setOption(handle, CURLOPT_REDIR_PROTOCOLS_STR,
              startsWithIgnoringCase(m_url, "https:") ? "https" : "http,https");
    for (const SHTTPPair& header : m_headers) {
        const std::string line = bytesOf(header.first) + ": " + bytesOf(header.second);
        curl_slist* extended = curl_slist_append(m_headerList, line.c_str());
        if (!extended)
            throw CURLException::fromCode(CURLE_OUT_OF_MEMORY);
        m_headerList = extended;
    }
    if (m_headerList)
        setOption(handle, CURLOPT_HTTPHEADER, m_headerList);
    if (!m_postData.empty())
        setOption(handle, CURLOPT_COPYPOSTFIELDS, encodePostData(handle, m_postData).c_str());
    if (!m_formData.empty() || !m_formFiles.empty())
        m_form = buildForm(m_formData, m_formFiles, this, m_holders);
    if (m_body) {
        peru::P<CHTTPInStream> body = peru::newObject<CHTTPInStream>(m_body);
        m_holders.push_back(
            std::make_unique<TClientStreamHolder<peru::CInstanceWrapper>>(body.get(), this));
        setOption(handle, CURLOPT_READDATA, static_cast<void*>(m_holders.back().get()));
        // A POST read through the call-back sends our Content-Length, not chunks.
        if (m_method == kMethodPost)
            setOption(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                      static_cast<curl_off_t>(body->getLength()));
    }
    if (m_form)
        attachForm(handle, m_form);
}

void CHTTPClient::cleanUp() {
    // The handle lets go of the lists before they are freed; failures here
    // cannot be reported any more (a clean-up after an error, a destructor).
    curl_easy_setopt(getHandle(), CURLOPT_HTTPHEADER, static_cast<curl_slist*>(nullptr));
    curl_easy_setopt(getHandle(), CURLOPT_READDATA, static_cast<void*>(nullptr));
    if (m_headerList)
        curl_slist_free_all(m_headerList);
    if (m_form)
        detachAndFreeForm(getHandle(), m_form);
    m_headerList = nullptr;
    m_form = nullptr;
    m_holders.clear();
    m_headers.clear();
    m_postData.clear();
    m_formData.clear();
    m_formFiles.clear();
    m_body = nullptr;
    m_method = kMethodGet;
}

void CHTTPClient::receiveHeaderLine(const char* data, size_t length) {
    const peru::String line = peru::String::fromCodePage(data, static_cast<int>(length));
    if (line->startsWith("HTTP/")) {
        if (m_header->getStatusCode() == 302) {
            const peru::String location = m_header->getField(peru::String(u"Location"));
            if (!location->isEmpty()) {
                peru::P<peru::IURI> target = peru::makeURI(location);
                for (int32_t i = 0; i < m_listeners.getCount(); ++i) {
                    peru::P<IHTTPListener> listener(m_listeners.get(i));
                    if (!listener->onRedirect(target->clone().get()))
                        break;
                }
                notifyLocationChanged(target.get());
            }
        }
        m_header = peru::newObject<CHTTPHeader>();
    }
    m_header->parseLine(line);
}

size_t CHTTPClient::receiveBody(const char* data, size_t length) {
    return static_cast<size_t>(m_response->write(data, static_cast<int32_t>(length)));
}

bool CHTTPClient::reportProgress(int64_t downloadTotal, int64_t downloaded, int64_t uploadTotal,
                                 int64_t uploaded) {
    int32_t direction;
    int64_t total, done;
    CURLINFO speedInfo;
    if (downloadTotal > 0 && uploadTotal == 0) {
        direction = 0, total = downloadTotal, done = downloaded,
        speedInfo = CURLINFO_SPEED_DOWNLOAD_T;
    } else if (downloadTotal == 0 && uploadTotal > 0) {
        direction = 1, total = uploadTotal, done = uploaded, speedInfo = CURLINFO_SPEED_UPLOAD_T;
    } else {
        return true;
    }
    curl_off_t speed = -1;
    const CURLcode code = curl_easy_getinfo(getHandle(), speedInfo, &speed);
    if (code != CURLE_OK)
        throw CURLException::fromCode(code);
    for (int32_t i = 0; i < m_listeners.getCount(); ++i) {
        peru::P<IHTTPListener> listener(m_listeners.get(i));
        if (!listener->onProgress(direction, total, done, speed < 0 ? -1 : speed))
            return false;
    }
    return true;
}

void CHTTPClient::keepCallbackError(std::exception_ptr error) {
    if (!m_callbackError)
        m_callbackError = error;
}

void CHTTPClient::notifyLocationChanged(peru::IURI* uri) {
    for (int32_t i = 0; i < m_listeners.getCount(); ++i) {
        peru::P<IHTTPListener> listener(m_listeners.get(i));
        listener->onLocationChanged(uri);
    }
}

}  // namespace curlpp::http
