// web/youtube.cpp
#include "web/youtube.h"

#include <string>

#include "peru/cast.h"
#include "peru/guid_factory.h"
#include "peru/json_printer.h"
#include "peru/stream_manager.h"
#include "peru/string_in_stream.h"
#include "peru/system.h"
#include "peru/variant.h"
#include "peru/variant_array.h"
#include "peru/variant_map.h"
#include "peru/win32/utf8_text.h"
#include "web/callback_data.h"
#include "web/http_raw_body_request.h"
#include "web/http_response.h"
#include "web/json_response.h"
#include "web/oauth_exception.h"
#include "web/portal_exception.h"

namespace portal::youtube {

namespace {

using peru::String;

// Signs the user in, then uploads a file in two requests. authorize keeps its COAuth2 object in
// m_oauth, whose access token goes into both requests, so it has to succeed before upload is
// called. openUpload posts the video's metadata as JSON and gets back an address; sendFile puts
// the file's bytes there and turns the id in the answer into a watch page address. Progress
// reaches the portal's listener only while sendFile is transferring. A refused request becomes a
// CPortalException that carries the HTTP status.
String bearer(const oauth2::COAuth2* oauth) {
    return String(u"Bearer ") + (oauth ? oauth->getAccessToken() : String());
}

/// The caught error's type name appended in folded case.
String nestedType(const peru::CException& error) {
    // The caught type stays readable behind the portal's own: a type "Some.Error" gives
    // "portal.youtube.exception->some.error".
    return String(kPortalExceptionType) + u"->" + String(error.getType()->toLowerCase());
}

/// Removes the portal from its client's listeners on every way out.
class CListening {
public:
    // Keeps plain pointers, so the client and the listener must both outlive this object.
    CListening(curlpp::http::CHTTPClient* http, curlpp::http::IHTTPListener* listener)
        : m_http(http), m_listener(listener) {
        m_http->addListener(m_listener);
    }
    ~CListening() { m_http->removeListener(m_listener); }

private:
    curlpp::http::CHTTPClient* m_http;
    curlpp::http::IHTTPListener* m_listener;
};

}  // namespace

// Used twice: getId parses it as a GUID, and authorize hands it to COAuth2 as the key of the
// stored sign-in. With another text, sign-ins stored under this one would no longer be found.
const char16_t* const CYoutube::kId = u"{17583C1A-F3AB-43AC-8B49-7CAA92D689CE}";

// The part list in the upload endpoint names the two top-level objects that openUpload writes,
// snippet and status; change them together. The certificate file stays empty, which leaves the
// HTTP client's own setting in place.
SYoutubeSettings::SYoutubeSettings()
    : webHost(u"www.youtube.com"),
      watchScheme(u"http"),
      accountsServer(u"https://accounts.google.com"),
      authorizationEndpoint(u"https://accounts.google.com/o/oauth2/auth"),
      redirectPage(u"https://oauth.lumivista.com/success.php"),
      uploadEndpoint(
          u"https://www.googleapis.com/upload/youtube/v3/videos?uploadType=resumable&part=snippet,status") {}

CYoutube::CYoutube(SYoutubeSettings settings)
    : m_settings(std::move(settings)), m_http(peru::newObject<curlpp::http::CHTTPClient>()) {
    if (!m_settings.certificateAuthorityFile->isEmpty())
        m_http->setCertificateAuthorityFile(m_settings.certificateAuthorityFile);
}

CYoutube::~CYoutube() = default;

// Gives an address with nothing but a host. The null strings stand for the parts left out, the
// scheme among them.
peru::P<peru::IURI> CYoutube::getHomeURI() {
    const String none{peru::SNull()};
    return peru::newObject<peru::CURI>(none, none, m_settings.webHost, none, none, none, none);
}

peru::P<peru::IGUID> CYoutube::getId() {
    return peru::getGUIDFactory()->createGUIDFromString(String(kId));
}

// Reads the client id and secret from the properties on each call, so changed properties take
// effect at the next sign-in. The result is the one COAuth2 gives; its exceptions are rethrown as
// portal exceptions with the original text and type name.
bool CYoutube::authorize(void* parentWindow) {
    m_clientId = getProperty(kPropertyClientId, String());
    m_clientSecret = getProperty(kPropertyClientSecret, String());
    if (m_clientId->isEmpty() || m_clientSecret->isEmpty())
        throw CPortalException(kPortalNoClient, this, String(u"client id or secret not set"),
                               String(kPortalExceptionType));
    const String scope = getProperty(kPropertyScope, String());
    // Kept as a member because the upload requests read the token from it later. A new sign-in
    // replaces the former object even if it then fails.
    m_oauth = peru::newObject<oauth2::COAuth2>(
        peru::CURI(m_settings.accountsServer), peru::CURI(m_settings.authorizationEndpoint),
        peru::CURI(m_settings.redirectPage), m_clientId, m_clientSecret, scope, String(kId),
        parentWindow, m_settings.oauthHooks);
    m_oauth->setWindowSize(1025, 630);
    try {
        return m_oauth->authorize(oauth2::kGrantImplicit);
    } catch (const oauth2::COAuthException& error) {
        // COAuthException is itself a CException, so its handler must come first; otherwise the
        // general one would take it and report kPortalBaseError.
        throw CPortalException(kPortalOAuth2Error, this, error.getText(), nestedType(error));
    } catch (const peru::CException& error) {
        throw CPortalException(kPortalBaseError, this, error.getText(), nestedType(error));
    }
}

peru::P<IVideo> CYoutube::upload(const peru::IURI* file, const String& title,
                                 const String& description, peru::CArray* tags) {
    // The size is needed for the opening request. If reading it throws, nothing has been sent yet.
    const int64_t size = peru::getSystem()->getFileSize(file);
    peru::P<peru::IURI> uploadURL = openUpload(file, size, title, description, tags);
    return sendFile(file, uploadURL.get());
}

// Sends only the metadata and the file's size, no file content. Returns the address from the
// answer's Location header, and throws rather than return an empty one.
peru::P<peru::IURI> CYoutube::openUpload(const peru::IURI*, int64_t size, const String& title,
                                         const String& description, peru::CArray* tags) {
    peru::P<peru::CVariantArray> tagList = peru::newObject<peru::CVariantArray>();
    // A null tags array is allowed and gives an empty list, so the "tags" entry is there either
    // way.
    for (int32_t i = 0; tags && i < tags->getCount(); ++i) {
        peru::P<peru::IBase> element = tags->get(i);
        tagList->add(peru::newObject<peru::CVariantString>(
                         String(peru::query<peru::IString>(element.get())))
                         .get());
    }
    peru::P<peru::CVariantMap> snippet = peru::newObject<peru::CVariantMap>();
    snippet->put(String(u"title"), peru::newObject<peru::CVariantString>(title).get());
    snippet->put(String(u"description"), peru::newObject<peru::CVariantString>(description).get());
    snippet->put(String(u"tags"), tagList.get());
    peru::P<peru::CVariantMap> status = peru::newObject<peru::CVariantMap>();
    // Every upload is made public; upload has no parameter for it.
    status->put(String(u"privacyStatus"), peru::newObject<peru::CVariantString>(String(u"public")).get());
    peru::P<peru::CVariantMap> metadata = peru::newObject<peru::CVariantMap>();
    metadata->put(String(u"snippet"), snippet.get());
    metadata->put(String(u"status"), status.get());
    // json lives until the method returns, past the perform call, so the body stream may read from
    // it whether or not it copies the bytes.
    const std::string json = peru::win32::toUTF8Bytes(peru::CJsonPrinter::print(metadata.get()));
    peru::P<peru::IInStream> body = peru::newObject<peru::CStringInStream>(json.c_str());

    const peru::CURI endpoint(m_settings.uploadEndpoint);
    peru::P<curlpp::http::CHTTPRawPostRequest> request =
        peru::newObject<curlpp::http::CHTTPRawPostRequest>(&endpoint, body,
                                                           String(u"application/json"));
    request->addHeader(String(u"Authorization"), bearer(m_oauth.get()));
    // These two headers describe the file that follows, not this JSON body: a file of 5 MiB gives
    // "5242880" here. The type matches the one sendFile uses.
    request->addHeader(String(u"X-Upload-Content-Length"), String::fromInt64(size));
    request->addHeader(String(u"X-Upload-Content-Type"), String(u"application/octet-stream"));
    peru::P<curlpp::http::CHTTPResponse> response =
        peru::newObject<curlpp::http::CHTTPResponse>(nullptr);
    const int32_t code = m_http->perform(request.get(), response.get());
    if (code != 200)
        throw CPortalException(code, nullptr,
                               String(u"could not initialize video upload: response") +
                                   curlpp::http::CHTTPBaseResponse::quoteBody(
                                       response->getBodyText()),
                               String(kPortalExceptionType));
    const String location = response->getHeader()->getField(String(u"Location"));
    // Without an address the PUT would go nowhere.
    if (location->isEmpty())
        throw CPortalException(code, nullptr, String(u"no upload address"),
                               String(kPortalExceptionType));
    return peru::newObject<peru::CURI>(location);
}

// Sends the whole file in one request. Returns null when the portal accepts the file but its
// answer holds no id, so a caller must test the result.
peru::P<IVideo> CYoutube::sendFile(const peru::IURI* file, const peru::IURI* uploadURL) {
    peru::P<curlpp::http::CJsonResponse> response =
        peru::newObject<curlpp::http::CJsonResponse>();
    int32_t code;
    {
        // Listening lasts just for this block. The small metadata request thus reports no
        // progress, and the portal is off the client's list before the status is examined, also
        // when perform throws.
        CListening listening(m_http.get(), this);
        peru::P<peru::IInStream> stream = peru::openInStream(file, 1);
        peru::P<curlpp::http::CHTTPRawPutRequest> request =
            peru::newObject<curlpp::http::CHTTPRawPutRequest>(
                uploadURL, stream, String(u"application/octet-stream"));
        request->addHeader(String(u"Authorization"), bearer(m_oauth.get()));
        code = m_http->perform(request.get(), response.get());
    }
    // 201 Created is the usual answer to a PUT that made the video.
    if (code != 200 && code != 201)
        throw CPortalException(code, nullptr,
                               String(u"could not upload video: response") +
                                   curlpp::http::CHTTPBaseResponse::quoteBody(
                                       response->getBodyText()),
                               String(kPortalExceptionType));
    peru::P<peru::CVariantMap> json = response->getJson();
    // An answer without JSON and one without an "id" end up alike, as an empty id.
    const String id = json ? json->getString(String(u"id"), String()) : String();
    if (id->isEmpty())
        return nullptr;
    const String none{peru::SNull()};
    // An id "abc123" gives the path /watch with the query v=abc123 on the configured host.
    const peru::CURI watch(m_settings.watchScheme, String(u"/watch"), m_settings.webHost, none,
                           none, String(u"v=") + id, none);
    return peru::newObject<CVideo>(watch);
}

bool CYoutube::onProgress(int32_t direction, int64_t total, int64_t done, int64_t speed) {
    // Direction 1 is passed on as kind 2, and every other direction as kind 1.
    const int32_t kind = direction == 1 ? 2 : 1;
    peru::P<CCallbackData> data =
        peru::newObject<CCallbackData>(kind, String(), total, done, speed);
    // The listener's answer goes straight back to the HTTP client that reported the progress.
    return notifyProgress(data.get());
}

}  // namespace portal::youtube
