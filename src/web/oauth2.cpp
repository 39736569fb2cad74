// web/oauth2.cpp
#include "web/oauth2.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <exception>
#include <limits>
#include <random>
#include <string>

#include "peru/base64.h"
#include "peru/i_action.h"
#include "peru/mutex_factory.h"
#include "peru/system.h"
#include "peru/system_information.h"
#include "peru/thread_manager.h"
#include "peru/time_manager.h"
#include "peru/win32/utf8_text.h"
#include "web/oauth_exception.h"
#include "web/secret_value_store.h"
#include "web/web_browser_handler.h"

namespace oauth2 {

namespace {

using peru::String;
using peru::win32::fromUTF8Bytes;
using peru::win32::toUTF8Bytes;

// A GUID of our own that names the sign-in state of every application.
const char16_t* const kStateStoreRoot =
    u"HKEY_CURRENT_USER/Software/Tolmerra/common/{FBC32D46-A1C8-4A7B-97E8-5DEC9A4459BC}/";

// Pairs an error code with the text shown when the server sends that code without an
// `error_description`.
struct SServerError {
    const char16_t* code;
    const char16_t* text;
};

// RFC 6749's descriptions, tried in this order.
const SServerError kServerErrors[] = {
    {u"invalid_request",
     u"The request is missing a required parameter, includes an unsupported parameter value, or "
     u"is otherwise malformed."},
    {u"invalid_client",
     u"Client authentication failed (e.g. unknown client, no client authentication included, or "
     u"unsupported authentication method)."},
    {u"invalid_grant",
     u"The provided authorization grant (e.g. authorization code, resource owner credentials, "
     u"client credentials) is invalid, expired, revoked, does not match the redirection URI used "
     u"in the authorization request, or was issued to another client."},
    {u"unauthorized_client",
     u"The client is not authorized to request an authorization code using this method."},
    {u"access_denied", u"The resource owner or authorization server denied the request."},
    {u"unsupported_response_type",
     u"The authorization server does not support obtaining an authorization code using this "
     u"method."},
    {u"unsupported_grant_type",
     u"The authorization grant type is not supported by the authorization server."},
    {u"invalid_scope", u"The requested scope is invalid, unknown, or malformed."},
    {u"server_error",
     u"The authorization server encountered an unexpected condition which prevented it from "
     u"fulfilling the request."},
    {u"temporarily_unavailable",
     u"The authorization server is currently unable to handle the request due to a temporary "
     u"overloading or maintenance of the server."},
};

/// Each byte outside RFC 3986's unreserved set as "%" and two hex digits.
std::string percentEncode(const String& value) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string encoded;
    // `unsigned char` keeps the table index below within 0 to 15 for bytes above 127. A space
    // becomes "%20", and "é", two bytes in UTF-8, becomes "%C3%A9".
    for (unsigned char c : toUTF8Bytes(value)) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 15];
        }
    }
    return encoded;
}

/// 256 random bits as hexadecimal text.
String makeState() {
    std::random_device source;
    // Eight groups of eight digits and one terminator. Each `snprintf` also writes a terminator,
    // which the next group overwrites; the last one lands in `text[64]`.
    char text[65];
    for (int i = 0; i < 8; ++i)
        std::snprintf(text + 8 * i, 9, "%08x", static_cast<unsigned>(source()));
    return fromUTF8Bytes(std::string(text, 64));
}

/// The "&"-separated pairs of a fragment, read as a query.
peru::CURI fragmentAsQuery(const peru::CURI& uri) {
    // Takes the raw fragment, so that an escaped "&" inside a value is not mistaken for a
    // separator. "access_token=a&state=b" turns into "?access_token=a&state=b", which
    // `getQueryParameter` can search.
    return peru::CURI(String(u"?") + uri.getRawFragment());
}

// Turns the null string of an absent parameter into an empty one, so callers test `isEmpty` alone;
// absent and blank parameters look the same to them.
String parameter(const peru::CURI& pairs, const char16_t* name) {
    String value = pairs.getQueryParameter(String(name));
    return value->isNull() ? String() : value;
}

/// Runs a login on the GUI thread for a waiting thread.
class CLoginAction : public peru::CObject, public virtual peru::IAction {
public:
    CLoginAction(std::function<String()> login, peru::ISignal* done)
        : m_login(std::move(login)), m_done(done) {}
    // Lets no exception out into the GUI thread's message handling.
    void run() override {
        try {
            m_url = m_login();
        } catch (...) {
            // Handed to the waiting thread, which raises it.
            m_error = std::current_exception();
        }
        // Has to be reached on failure too, because the other thread waits without a time limit.
        // It comes last, so the result or the error is in place before that thread wakes.
        m_done->set();
    }
    // Call only after the signal was set; before that the GUI thread may still be writing both
    // members.
    String takeResult() {
        if (m_error)
            std::rethrow_exception(m_error);
        return m_url;
    }

private:
    std::function<String()> m_login;
    peru::P<peru::ISignal> m_done;
    String m_url;
    std::exception_ptr m_error;
};

/// The token comes back to the redirect address: it must be https, or
/// http on this machine, so that nobody on the way can read it.
void checkRedirectAddress(const peru::CURI& redirect) {
    const String scheme = redirect.getScheme()->toLowerCase();
    if (scheme == String(u"https"))
        return;
    const std::string host = toUTF8Bytes(redirect.getHost()->toLowerCase());
    if (scheme == String(u"http") && (host == "127.0.0.1" || host == "localhost" || host == "[::1]"))
        return;
    throw COAuthException(String(u"The redirect address must use https."));
}

}  // namespace

String grantName(int32_t grant) {
    switch (grant) {
    case kGrantAuthorizationCode:
        return String(u"Authorization Code");
    case kGrantImplicit:
        return String(u"Implicit");
    case kGrantPassword:
        return String(u"Resource-Owner-Password-Credentials");
    case kGrantClientCredentials:
        return String(u"Client-Credentials");
    }
    // Also reached from `authorize`, which names the grant while building its own error: grant 7
    // ends here with "Unknown authorization grant (7)", grant 2 gives the "not supported" text.
    throw COAuthException(String(u"Unknown authorization grant (") + String::fromInt(grant) + u")");
}

String responseTypeName(int32_t grant) {
    if (grant == kGrantAuthorizationCode)
        return String(u"code");
    if (grant == kGrantImplicit)
        return String(u"token");
    throw COAuthException(String(u"Unknown response type (") + String::fromInt(grant) + u")");
}

// The key is the only part that varies, so clients made with the same key share one stored
// sign-in.
String stateStorePath(const String& applicationKey) {
    return String(kStateStoreRoot) + applicationKey;
}

COAuth2::COAuth2(const peru::IURI& serverURI, const peru::IURI& authorizationURI,
                 const peru::IURI& redirectURI, const String& clientId,
                 const String& clientSecret, const String& scope,
                 const String& applicationKey, void* parentWindow, SOAuth2Hooks hooks)
    : m_hooks(std::move(hooks)),
      m_serverURI(peru::newObject<peru::CURI>(serverURI)),
      m_redirectURI(peru::newObject<peru::CURI>(redirectURI)),
      m_authorizationURI(peru::newObject<peru::CURI>(authorizationURI)),
      m_clientId(clientId),
      m_clientSecret(clientSecret),
      m_applicationKey(applicationKey),
      m_scope(scope),
      m_parentWindow(parentWindow) {
    // Comes before the store is opened: an unacceptable redirect address fails the construction
    // without touching the keyring.
    checkRedirectAddress(*m_redirectURI);
    m_store = peru::newObject<CSecretValueStore>(stateStorePath(applicationKey));
    // -1 stands for "no sign-in stored", the same value `signOut` writes.
    m_created = m_store->getInt64(String(u"created"), -1);
    m_expiry = m_store->getInt64(String(u"expire"), -1);
    // A keyring may keep the expiry and lose the token: without a token the
    // client is not signed in, whatever the expiry says.
    if (m_expiry >= 0 && now() <= m_expiry) {
        // Undoes the encoding of `takeToken`: base64 text to bytes, bytes read as UTF-8. An
        // expired token is not even fetched.
        const std::string stored = toUTF8Bytes(m_store->getString(String(u"acctok"), String()));
        peru::P<peru::IMemoryBlock> bytes =
            peru::decodeBase64(stored.data(), static_cast<int32_t>(stored.size()));
        m_accessToken = fromUTF8Bytes(
            std::string(reinterpret_cast<const char*>(bytes->getData()), bytes->getSize()));
    }
}

COAuth2::~COAuth2() = default;

// The result is compared with an expiry saved by an earlier run, so a replacement clock must count
// milliseconds from the same fixed start as the one in use when the token was stored.
int64_t COAuth2::now() const {
    return m_hooks.now ? m_hooks.now() : peru::getTimeManager()->getTimeMillis();
}

bool COAuth2::hasValidToken() const {
    // The expiry moment itself still counts as valid: with an expiry of 5000 the token is accepted
    // at 5000 and refused at 5001.
    return !m_accessToken->isEmpty() && m_expiry >= 0 && now() <= m_expiry;
}

// Read when the login window is placed, so it has to be called before `authorize`; until then both
// sizes are 0.
void COAuth2::setWindowSize(int32_t width, int32_t height) {
    m_windowWidth = width;
    m_windowHeight = height;
}

peru::P<peru::CURI> COAuth2::makeAuthorizationRequest(int32_t grant, const String& state) const {
    // Values are encoded one by one, so an "&" or "=" inside a client id or scope cannot start
    // another parameter. Grant 1 with client id "a b" begins
    // "?response_type=token&client_id=a%20b".
    std::string text = toUTF8Bytes(m_authorizationURI->getDescription()) +
                       "?response_type=" + percentEncode(responseTypeName(grant)) +
                       "&client_id=" + percentEncode(m_clientId);
    // Optional parameters are left out altogether when empty, not sent blank.
    if (!m_redirectURI->getDescription()->isEmpty())
        text += "&redirect_uri=" + percentEncode(m_redirectURI->getDescription());
    if (!m_scope->isEmpty())
        text += "&scope=" + percentEncode(m_scope);
    if (!state->isEmpty())
        text += "&state=" + percentEncode(state);
    return peru::newObject<peru::CURI>(fromUTF8Bytes(text));
}

// Runs the steps in a fixed order: reuse a valid token, send a request with a new state, wait for
// the login, check the answer, and only then store its token. A grant other than the first two
// raises before any window opens.
bool COAuth2::authorize(int32_t grant) {
    if (hasValidToken())
        return true;
    if (grant != kGrantAuthorizationCode && grant != kGrantImplicit)
        throw COAuthException(String(u"Authorization grant not supported (") + grantName(grant) +
                              u")");
    // Kept in a local and passed to both the request and the check, so an answer is matched
    // against this very login.
    const String sentState = makeState();
    peru::P<peru::CURI> request = makeAuthorizationRequest(grant, sentState);
    const String url = login(*request);
    // Tested before the answer is examined, because a closed window yields an empty address that
    // is no answer at all.
    if (m_cancelled)
        return false;
    // Must precede `takeToken`, which does not compare the state itself; otherwise a token from a
    // foreign answer would be stored.
    checkAnswer(url, sentState);
    if (grant != kGrantImplicit)
        throw COAuthException(String(u"Response type not implemented (") +
                              responseTypeName(grant) + u")");
    takeToken(url);
    return true;
}

String COAuth2::login(const peru::CURI& request) {
    // Posting and then waiting on the GUI thread would hang: the thread that has to run the action
    // would be the one blocked.
    if (peru::getThreadManager()->isMainThread())
        return loginOnThisThread(request);
    // wx and WebKit live on the GUI thread: the login runs there while this
    // thread waits.
    peru::P<peru::ISignal> done = peru::createSignal();
    peru::P<peru::CURI> requestCopy = peru::newObject<peru::CURI>(request);
    // Capturing `this` is sound because the caller stays in this method until the action has
    // signalled.
    peru::P<CLoginAction> action = peru::newObject<CLoginAction>(
        [this, requestCopy] { return loginOnThisThread(*requestCopy); }, done.get());
    peru::getSystem()->postAction(action.get());
    done->wait(-1);
    // Raises on this thread whatever the login raised on the GUI thread.
    return action->takeResult();
}

String COAuth2::loginOnThisThread(const peru::CURI& request) {
    peru::P<peru::ISignal> done = peru::createSignal();
    peru::P<siec2::IWebBrowser> browser = m_hooks.makeBrowser
                                              ? m_hooks.makeBrowser(m_parentWindow)
                                              : siec2::createWebBrowser(m_parentWindow);
    // Made before `navigate`, so it is watching from the first page on. Declared after the
    // browser, it is also released first when this method ends.
    peru::P<CWebBrowserHandler> handler =
        peru::newObject<CWebBrowserHandler>(browser.get(), done.get(), *m_redirectURI);
    browser->show();
    int32_t left = 0, top = 0, width = 0, height = 0;
    peru::getSystemInformation()->getWorkArea(left, top, width, height);
    // Centres the window in the work area. An area of 1920 by 1040 starting at (0, 40) and a
    // window of 800 by 600 give x = 1120 / 2 + 0 = 560 and y = 440 / 2 + 40 = 260.
    browser->setPosition(peru::CPoint{(width - m_windowWidth) / 2 + left,
                                      (height - m_windowHeight) / 2 + top});
    browser->setSize(peru::CSize{m_windowWidth, m_windowHeight});
    browser->navigate(&request);
    // Polls the signal with no waiting time and handles messages in between. A blocking wait would
    // stop the window's own events on this thread, and with them the one that ends the login.
    while (!done->wait(0))
        peru::getSystem()->processNextMessage();
    if (handler->isCancelled()) {
        // Recorded in the object because the return value is only an address; `authorize` reads
        // the flag to answer false.
        m_cancelled = true;
        return String();
    }
    return handler->getURL();
}

void COAuth2::checkAnswer(const String& url, const String& sentState) const {
    if (url->isEmpty())
        return;
    const peru::CURI answer(url);
    // Implicit-grant errors come in the fragment, others in the query.
    peru::CURI fragment = fragmentAsQuery(answer);
    // Points to the set of pairs that supplied the error, or to the fragment when there is none.
    // State and description are then read from that same set, never mixed across the two.
    const peru::CURI* pairs = &answer;
    String error = parameter(answer, u"error");
    if (error->isEmpty()) {
        pairs = &fragment;
        error = parameter(fragment, u"error");
        if (error->isEmpty()) {
            if (answer.getRawFragment()->isEmpty())
                throw COAuthException(String(u"Error parsing response"));
        }
    }
    // Compared before any error is reported, so the error text of an answer that does not belong
    // to this login is not shown. An answer with no state fails as well, since the sent one is 64
    // digits long.
    if (parameter(*pairs, u"state") != sentState)
        throw COAuthException(String(u"state mismatch"));
    if (error->isEmpty())
        return;
    String description = parameter(*pairs, u"error_description");
    if (description->isEmpty()) {
        // Fallback only: a description from the server wins. A code missing from the table leaves
        // the text empty, but the exception's type still carries the code.
        for (const SServerError& known : kServerErrors) {
            if (error == String(known.code)) {
                description = String(known.text);
                break;
            }
        }
    }
    throw COAuthException::fromServer(error, description);
}

// Reads and checks everything before changing a member, so an incomplete answer or an unreadable
// lifetime leaves the previous token in memory and in the store.
void COAuth2::takeToken(const String& url) {
    const peru::CURI answer(url);
    if (answer.getRawFragment()->isEmpty())
        throw COAuthException(String(u"Error parsing response"));
    const peru::CURI fragment = fragmentAsQuery(answer);
    const String accessToken = parameter(fragment, u"access_token");
    if (accessToken->isEmpty())
        throw COAuthException(String(u"Missing access token in response"));
    const String tokenType = parameter(fragment, u"token_type");
    if (tokenType->isEmpty())
        throw COAuthException(String(u"Missing access type in response"));
    String expiresText = parameter(fragment, u"expires_in");
    // Without a stated lifetime one hour is assumed. Text that is not a number raises the parse
    // error.
    int64_t expires = String::toInt64(expiresText->isEmpty() ? String(u"3600") : expiresText);
    const int64_t current = now();
    // 64-bit milliseconds; a negative lifetime counts as already expired and
    // a huge one is capped instead of overflowing.
    expires = std::max<int64_t>(expires, 0);
    // Dividing the room left by 1000 keeps `current + expires * 1000` within 64 bits.
    expires = std::min<int64_t>(expires, (std::numeric_limits<int64_t>::max() - current) / 1000);

    m_accessToken = accessToken;
    m_tokenType = tokenType;
    m_scope = parameter(fragment, u"scope");
    m_state = parameter(fragment, u"state");
    // Seconds to milliseconds: 3600 received at 1,000,000 gives an expiry of 4,600,000.
    m_expiry = current + expires * 1000;
    m_created = current;
    // The length passed on counts UTF-8 bytes, not characters. The constructor reverses this
    // encoding.
    const std::string tokenBytes = toUTF8Bytes(accessToken);
    m_store->setString(String(u"acctok"),
                       peru::encodeBase64(tokenBytes.data(), static_cast<int32_t>(tokenBytes.size())));
    m_store->setInt64(String(u"created"), m_created);
    m_store->setInt64(String(u"expire"), m_expiry);
}

// Overwrites the stored entries and contacts no server.
void COAuth2::signOut() {
    m_store->setString(String(u"acctok"), String());
    m_store->setString(String(u"accsec"), String());
    m_store->setInt64(String(u"created"), -1);
    // Makes the next client with this key skip the token entry entirely.
    m_store->setInt64(String(u"expire"), -1);
    // Clearing the members too makes `hasValidToken` false at once, so the next `authorize` on
    // this object opens a login.
    m_accessToken = String();
    m_expiry = -1;
    m_created = -1;
}

}  // namespace oauth2
