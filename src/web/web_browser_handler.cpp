// web/web_browser_handler.cpp
#include "web/web_browser_handler.h"

#include "peru/i_action.h"
#include "peru/system.h"

namespace oauth2 {

namespace {

/// Wakes a login that waits for the next message of the GUI thread.
class CWakeAction : public peru::CObject, public virtual peru::IAction {
public:
    void run() override {}
};

// Makes a default port equal to a written one: https without a port gives 443, the same as https
// with port 443. Other schemes without a port give -1.
int32_t effectivePort(const peru::IURI& uri) {
    if (uri.getPort() >= 0)
        return uri.getPort();
    const peru::String scheme = uri.getScheme()->toLowerCase();
    if (scheme == peru::String(u"https"))
        return 443;
    if (scheme == peru::String(u"http"))
        return 80;
    return -1;
}

bool equalIgnoringCase(const peru::String& first, const peru::String& second) {
    return peru::String(first->toLowerCase()) == peru::String(second->toLowerCase());
}

}  // namespace

CWebBrowserHandler::CWebBrowserHandler(siec2::IWebBrowser* browser, peru::ISignal* done,
                                       const peru::IURI& redirectURI)
    : m_done(done), m_browser(browser), m_redirectURI(peru::newObject<peru::CURI>(redirectURI)) {
    // Registered last, when the signal and the copied redirect address are in place for the first
    // event.
    m_browser->addListener(this);
    m_browser->addFrameWindowListener(this);
}

CWebBrowserHandler::~CWebBrowserHandler() {
    m_browser->removeFrameWindowListener(this);
    m_browser->removeListener(this);
}

// The query is not compared, because the sign-in answer is added there. Scheme and host ignore
// case, but the path must match exactly.
bool CWebBrowserHandler::isRedirect(const peru::IURI& uri, const peru::IURI& redirect) {
    return equalIgnoringCase(uri.getScheme(), redirect.getScheme()) &&
           equalIgnoringCase(uri.getHost(), redirect.getHost()) &&
           effectivePort(uri) == effectivePort(redirect) && uri.getPath() == redirect.getPath();
}

bool CWebBrowserHandler::catchRedirect(const peru::CURI& uri) {
    // A wait of 0 only asks whether the login has already ended; if so, a further redirect does
    // not replace the result.
    if (m_done->wait(0) || !isRedirect(uri, *m_redirectURI))
        return false;
    m_url = uri.getDescription();
    finish();
    return true;
}

// Answering false stops the load, so the redirect page itself is not opened.
bool CWebBrowserHandler::onBeforeNavigate(const peru::CURI& uri) { return !catchRedirect(uri); }

// A redirect that reached the page anyway (the browser let it through) still
// ends the login.
void CWebBrowserHandler::onNavigateComplete(const peru::CURI& uri) { catchRedirect(uri); }

void CWebBrowserHandler::onDocumentComplete(const peru::CURI& uri) { catchRedirect(uri); }

void CWebBrowserHandler::onFrameWindowClosed(peru::gui::IFrameWindow*) {
    // Closing the window after the login has ended must not turn its result into a cancellation.
    if (m_done->wait(0))
        return;
    m_cancelled = true;
    m_url = peru::String();
    finish();
}

// Callers store their result first, because the signal releases whoever waits for it. The signal
// is set before the action is posted, so a loop woken by the action already finds it set.
void CWebBrowserHandler::finish() {
    m_done->set();
    peru::getSystem()->postAction(peru::newObject<CWakeAction>().get());
}

}  // namespace oauth2
