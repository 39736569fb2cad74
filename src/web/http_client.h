// web/http_client.h: `curlpp::http::CHTTPClient`, the synchronous HTTP/1.1
// client over one libcurl easy handle. The multipart form is built in
// http_form.cpp, the call-backs live in http_client_callbacks.cpp.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "peru/frail_array.h"
#include "peru/instance_wrapper.h"
#include "web/curl_base.h"
#include "web/http_header.h"
#include "web/i_http_client.h"
#include "web_export.h"

struct curl_slist;
struct curl_httppost;

namespace curlpp::http {

/// One form part read from a stream.
struct SFormFilePart {
    peru::P<peru::IInStream> stream;
    peru::String name;
    peru::String fileName;
    peru::CMimeType contentType;
};

using SHTTPPair = std::pair<peru::String, peru::String>;

/// Each `perform` resets the handle, lets the request describe itself,
/// runs the transfer (HTTP/1.1 only; http and https, at most 10 redirects,
/// https only after an https start; TLS verification on) and empties what
/// the request gave. Between transfers it keeps the last request, response
/// and header. Made with `newObject`; one thread at a time, and libcurl
/// calls the call-backs and listeners on that thread. Raises
/// `CURLException` for libcurl errors (code 34 for post data mixed with
/// form data, 42 when a listener stops the transfer), `CHTTPException`
/// when the response cannot be finished, `peru::CInvalidArgError` for
/// header injection, and an error raised inside a call-back (a listener's,
/// a stream's or the header parser's) after the transfer was cleaned up.
/// Header values never appear in error texts (an Authorization header
/// stays secret).
class WEB_EXPORT CHTTPClient : public CURLBase, public virtual IHTTPClient {
public:
    CHTTPClient();
    ~CHTTPClient() override;

    void setUserAgent(const peru::String& agent) override;
    void setMethod(int32_t method) override;
    void addPostData(const peru::String& name, const peru::String& value) override;
    void addFormData(const peru::String& name, const peru::String& value) override;
    void addHeader(const peru::String& name, const peru::String& value) override;
    void addFormFile(const peru::P<peru::IInStream>& stream, const peru::String& name,
                     const peru::String& fileName, const peru::CMimeType& contentType) override;
    void setBody(const peru::P<peru::IInStream>& stream) override;
    void setURL(const peru::IURI* uri) override;
    peru::P<peru::IURI> getEffectiveURL() override;
    int32_t perform(IHTTPRequest* request, IHTTPResponse* response) override;
    peru::P<IHTTPResponse> execute(IHTTPRequest* request) override;
    void addListener(IHTTPListener* listener) override;
    void addOwnedListener(IHTTPListener* listener) override;
    bool removeListener(IHTTPListener* listener) override;

    /// The CA bundle that servers' certificates are checked against, kept
    /// across transfers; null: libcurl's default (the system's bundle from
    /// ca-certificates).
    void setCertificateAuthorityFile(const peru::String& path);
    /// Ends a transfer (`CURLException`) that receives nothing for
    /// `seconds`; 0 (the default) waits without limit. Kept across transfers.
    void setStallTimeout(long seconds) { m_stallTimeoutSeconds = seconds; }

    /// The call-backs' way back into the client (http_client_callbacks.cpp).
    void receiveHeaderLine(const char* data, size_t length);
    size_t receiveBody(const char* data, size_t length);
    bool reportProgress(int64_t downloadTotal, int64_t downloaded, int64_t uploadTotal,
                        int64_t uploaded);
    /// Keeps the first error of a call-back for `perform` to raise.
    void keepCallbackError(std::exception_ptr error);

private:
    void setUp();
    void prepareBody();
    void cleanUp();
    void notifyLocationChanged(peru::IURI* uri);

    peru::P<IHTTPRequest> m_request;
    peru::P<IHTTPResponse> m_response;
    peru::P<CHTTPHeader> m_header;
    peru::P<peru::IInStream> m_body;
    std::vector<std::unique_ptr<peru::IInstanceWrapper>> m_holders;
    peru::TFrailArray<IHTTPListener> m_listeners;
    curl_slist* m_headerList = nullptr;
    curl_httppost* m_form = nullptr;
    std::vector<SHTTPPair> m_headers;
    std::vector<SHTTPPair> m_postData;
    std::vector<SHTTPPair> m_formData;
    std::vector<SFormFilePart> m_formFiles;
    int32_t m_method = kMethodGet;
    std::string m_url;
    peru::String m_certificateAuthorityFile;
    long m_stallTimeoutSeconds = 0;
    std::exception_ptr m_callbackError;
};

/// Builds the multipart form of `formData` and `parts` (streams read
/// through the read call-back with their own holders, appended to
/// `holders`). Raises `CURLException` of type "curlpp.curl.form.exception"
/// for a part libcurl refuses; the form built so far is freed then.
curl_httppost* buildForm(const std::vector<SHTTPPair>& formData,
                         const std::vector<SFormFilePart>& parts, CHTTPClient* client,
                         std::vector<std::unique_ptr<peru::IInstanceWrapper>>& holders);

/// Hands a built form to the handle, and takes it back and frees it.
void attachForm(CURL* handle, curl_httppost* form);
void detachAndFreeForm(CURL* handle, curl_httppost* form);

/// The text of a curl_formadd code; `peru::CException` for an unknown one.
WEB_EXPORT peru::String formCodeText(int32_t code);

}  // namespace curlpp::http
