// web/oauth2.h: `oauth2::COAuth2`, the OAuth2 client of the portal sign-in
// (implicit grant through the login browser), with its token kept in the
// desktop keyring. The keyring store is secret_value_store.h, the login
// watcher web_browser_handler.h.
#pragma once

#include <cstdint>
#include <functional>

#include "peru/i_value_store.h"
#include "peru/object.h"
#include "peru/uri.h"
#include "web/i_web_browser.h"
#include "web_export.h"

namespace oauth2 {

/// The grants of `authorize`.
enum EGrant : int32_t {
    kGrantAuthorizationCode = 0,
    kGrantImplicit = 1,
    kGrantPassword = 2,
    kGrantClientCredentials = 3,
};

/// "Authorization Code", "Implicit", "Resource Owner Password Credentials",
/// "Client Credentials"; `COAuthException` for any other value.
WEB_EXPORT peru::String grantName(int32_t grant);
/// "code" for 0, "token" for 1; `COAuthException` for any other value.
WEB_EXPORT peru::String responseTypeName(int32_t grant);

/// What the client asks of its surroundings; tests replace them.
struct SOAuth2Hooks {
    /// Now in milliseconds since 1900-01-01 UTC; empty: the time manager.
    std::function<int64_t()> now;
    /// The login window for a parent handle; empty: `siec2::createWebBrowser`.
    std::function<peru::P<siec2::IWebBrowser>(void* parentWindow)> makeBrowser;
};

/// The store path of an application key:
/// "HKEY_CURRENT_USER/Software/Tolmerra/common/{FBC32D46-...}/" + key.
WEB_EXPORT peru::String stateStorePath(const peru::String& applicationKey);

/// One sign-in: reads the stored token when made; `authorize` reuses it
/// while it is valid or runs one login in the browser. Each login sends a
/// fresh random `state` and accepts only an answer at the redirect address
/// (scheme, host, port and path) that returns it. The client secret and the
/// token never reach a log or an error text. Made with `newObject`; a login
/// runs on the GUI thread (called elsewhere, it is handed to the GUI thread
/// and waited for); a stored valid token may be used on any thread. Raises
/// `COAuthException`, the browser's creation errors and integer parse errors.
class WEB_EXPORT COAuth2 : public peru::CObject {
public:
    COAuth2(const peru::IURI& serverURI, const peru::IURI& authorizationURI,
            const peru::IURI& redirectURI, const peru::String& clientId,
            const peru::String& clientSecret, const peru::String& scope,
            const peru::String& applicationKey, void* parentWindow, SOAuth2Hooks hooks = {});
    ~COAuth2() override;

    void setWindowSize(int32_t width, int32_t height);
    /// True when a valid token is held afterwards, false when the user
    /// closed the login window.
    bool authorize(int32_t grant);
    const peru::String& getAccessToken() const { return m_accessToken; }
    const peru::String& getTokenType() const { return m_tokenType; }
    const peru::String& getScope() const { return m_scope; }
    /// -1 when there is no token.
    int64_t getExpiry() const { return m_expiry; }
    /// Forgets the stored token.
    void signOut();

    /// The authorization request of a login with `state`.
    peru::P<peru::CURI> makeAuthorizationRequest(int32_t grant, const peru::String& state) const;

private:
    int64_t now() const;
    bool hasValidToken() const;
    /// The address the login ended at; empty when the window was closed.
    peru::String login(const peru::CURI& request);
    peru::String loginOnThisThread(const peru::CURI& request);
    /// Raises the server's error or a state mismatch of the answer.
    void checkAnswer(const peru::String& url, const peru::String& sentState) const;
    void takeToken(const peru::String& url);

    SOAuth2Hooks m_hooks;
    peru::P<peru::CURI> m_serverURI;
    peru::P<peru::CURI> m_redirectURI;
    peru::P<peru::CURI> m_authorizationURI;
    peru::String m_clientId;
    peru::String m_clientSecret;
    peru::String m_applicationKey;
    peru::String m_scope;
    peru::String m_accessToken;
    peru::String m_tokenType;
    peru::String m_state;
    int64_t m_expiry = -1;
    int32_t m_windowWidth = 0;
    int32_t m_windowHeight = 0;
    int64_t m_created = -1;
    peru::P<peru::IValueStore> m_store;
    bool m_cancelled = false;
    void* m_parentWindow;
};

}  // namespace oauth2
