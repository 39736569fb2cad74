// web/youtube.h: `portal::youtube::CYoutube`, the video portal: OAuth2
// sign-in in the login window, then a resumable upload opened with JSON
// metadata and the whole file sent in one PUT. `CVideo` is its result.
#pragma once

#include "peru/i_guid.h"
#include "peru/uri.h"
#include "web/http_client.h"
#include "web/i_http_listener.h"
#include "web/i_youtube.h"
#include "web/oauth2.h"
#include "web/portal_base.h"
#include "web_export.h"

namespace portal::youtube {

inline constexpr const char16_t* kPortalExceptionType = u"portal.youtube.exception";

/// The portal's addresses. The defaults are the portal's public endpoints;
/// tests point them at loopback peers. The redirect page must be https
/// (http only on the loopback host).
struct WEB_EXPORT SYoutubeSettings {
    SYoutubeSettings();
    /// The portal's web host, without a scheme: the home and watch pages.
    peru::String webHost;
    /// "http" or "https" for the watch page.
    peru::String watchScheme;
    peru::String accountsServer;
    peru::String authorizationEndpoint;
    peru::String redirectPage;
    /// With its query ("uploadType=resumable&part=snippet,status").
    peru::String uploadEndpoint;
    /// The CA bundle for the portal's TLS; empty: the system's.
    peru::String certificateAuthorityFile;
    /// What the sign-in asks of its surroundings (tests replace it).
    oauth2::SOAuth2Hooks oauthHooks;
};

class WEB_EXPORT CVideo : public peru::CObject, public virtual IVideo {
public:
    explicit CVideo(const peru::IURI& uri) : m_uri(peru::newObject<peru::CURI>(uri)) {}
    peru::P<peru::IURI> getURI() override { return m_uri; }

private:
    peru::P<peru::IURI> m_uri;
};

/// Made with `newObject`, configured with properties, authorized, then
/// used for uploads; one thread at a time (the sign-in's login runs on the
/// GUI thread, see `oauth2::COAuth2`). Its own HTTP client serves every
/// request. `authorize` raises `CPortalException` (codes 100, 103, 1);
/// `upload` raises it with the failed request's status, and passes on
/// transport, cancellation and file errors unchanged.
class WEB_EXPORT CYoutube : public CPortalBaseOAuth2,
                            public virtual IYoutube,
                            public virtual curlpp::http::IHTTPListener {
public:
    explicit CYoutube(SYoutubeSettings settings = SYoutubeSettings());
    ~CYoutube() override;

    peru::String getName() override { return peru::String(u"Youtube"); }
    peru::P<peru::IURI> getHomeURI() override;
    peru::P<peru::IGUID> getId() override;
    bool getFlag() override { return true; }
    peru::P<peru::IBase> getObject() override { return nullptr; }
    bool authorize(void* parentWindow) override;
    peru::P<IVideo> upload(const peru::IURI* file, const peru::String& title,
                           const peru::String& description, peru::CArray* tags) override;

    bool onRedirect(peru::IURI*) override { return true; }
    void onLocationChanged(peru::IURI*) override {}
    bool onProgress(int32_t direction, int64_t total, int64_t done, int64_t speed) override;

    /// The portal's identifier text, the key of its stored sign-in.
    static const char16_t* const kId;

private:
    peru::P<peru::IURI> openUpload(const peru::IURI* file, int64_t size, const peru::String& title,
                                   const peru::String& description, peru::CArray* tags);
    peru::P<IVideo> sendFile(const peru::IURI* file, const peru::IURI* uploadURL);

    SYoutubeSettings m_settings;
    peru::P<curlpp::http::CHTTPClient> m_http;
};

}  // namespace portal::youtube
