// web/web_browser_handler.h: `oauth2::CWebBrowserHandler`, the OAuth2
// client's watcher of one login: it catches the redirect before the page is
// requested and notices the window being closed.
#pragma once

#include "peru/gui/i_frame_window_listener.h"
#include "peru/i_signal.h"
#include "peru/object.h"
#include "peru/uri.h"
#include "web/i_web_browser.h"
#include "web/i_web_browser_listener.h"
#include "web_export.h"

namespace oauth2 {

/// Registered with its browser from construction to destruction; made with
/// `newObject` per login. GUI thread only. `done` is set once: by the
/// redirect or by the window's closing.
class WEB_EXPORT CWebBrowserHandler : public peru::CObject,
                                      public virtual siec2::IWebBrowserListener,
                                      public virtual peru::gui::IFrameWindowListener {
public:
    CWebBrowserHandler(siec2::IWebBrowser* browser, peru::ISignal* done,
                       const peru::IURI& redirectURI);
    ~CWebBrowserHandler() override;

    void onTitleChange(const peru::String&) override {}
    /// The redirect address ends the login here and is never requested.
    bool onBeforeNavigate(const peru::CURI& uri) override;
    void onNavigateComplete(const peru::CURI& uri) override;
    void onDocumentComplete(const peru::CURI& uri) override;
    void onProgressChange(int64_t, int64_t) override {}
    void onStatusTextChange(const peru::String&) override {}

    bool onFrameWindowClosing(peru::gui::IFrameWindow*) override { return true; }
    void onFrameWindowClosed(peru::gui::IFrameWindow*) override;

    bool isCancelled() const { return m_cancelled; }
    /// The redirect address with its answer; empty until it is seen.
    const peru::String& getURL() const { return m_url; }

    /// True when `uri` is `redirect`: the same scheme and host (ignoring
    /// case), port (the scheme's default when none is given) and path. An
    /// address that only begins with the redirect text is not.
    static bool isRedirect(const peru::IURI& uri, const peru::IURI& redirect);

private:
    /// Keeps the answer and ends the wait.
    bool catchRedirect(const peru::CURI& uri);
    void finish();

    peru::String m_url;
    peru::P<peru::ISignal> m_done;
    peru::P<siec2::IWebBrowser> m_browser;
    peru::P<peru::CURI> m_redirectURI;
    bool m_cancelled = false;
};

}  // namespace oauth2
