// web/i_web_browser.h: `siec2::IWebBrowser`, the login window as the OAuth2
// client drives it. The window over WebKitGTK is `siec2::CWebBrowser`; tests
// drive the sign-in through a browser of their own behind this interface.
#pragma once

#include "peru/i_base.h"
#include "peru/p.h"
#include "peru/point.h"
#include "peru/size.h"
#include "web_export.h"

namespace peru {
class IURI;
namespace gui {
class IFrameWindowListener;
}
}  // namespace peru

namespace siec2 {

class IWebBrowserListener;

/// Made per sign-in and used on the GUI thread only; releasing the last
/// reference takes the window down (the parent is enabled again).
class IWebBrowser : public virtual peru::IBase {
public:
    virtual void show() = 0;
    /// Shows the window as well when it is hidden.
    virtual void navigate(const peru::IURI* uri) = 0;
    virtual void setPosition(const peru::CPoint& point) = 0;
    virtual void setSize(const peru::CSize& size) = 0;
    /// Weak registrations, asked in registration order.
    virtual void addListener(IWebBrowserListener* listener) = 0;
    virtual bool removeListener(IWebBrowserListener* listener) = 0;
    /// The login window's close notifications.
    virtual void addFrameWindowListener(peru::gui::IFrameWindowListener* listener) = 0;
    virtual void addOwnedFrameWindowListener(peru::gui::IFrameWindowListener* listener) = 0;
    virtual bool removeFrameWindowListener(peru::gui::IFrameWindowListener* listener) = 0;
};

/// The login window over the desktop's browser engine, owned by (and
/// disabling) `parentWindow` when given. Raises "CoCreateInstance Failed"
/// when the engine cannot be started.
WEB_EXPORT peru::P<IWebBrowser> createWebBrowser(void* parentWindow);

}  // namespace siec2
