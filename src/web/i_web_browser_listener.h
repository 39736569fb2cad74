// web/i_web_browser_listener.h: `siec2::IWebBrowserListener`, what the login
// browser tells about the pages it shows.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/string.h"

namespace peru {
class CURI;
}

namespace siec2 {

/// Called on the GUI thread from inside the browser's event handling. Only
/// http, https and about addresses reach a listener.
class IWebBrowserListener : public virtual peru::IBase {
public:
    virtual void onTitleChange(const peru::String& title) = 0;
    /// False cancels the navigation; the page is then never requested.
    virtual bool onBeforeNavigate(const peru::CURI& uri) = 0;
    virtual void onNavigateComplete(const peru::CURI& uri) = 0;
    virtual void onDocumentComplete(const peru::CURI& uri) = 0;
    /// The maximum comes first.
    virtual void onProgressChange(int64_t maximum, int64_t current) = 0;
    virtual void onStatusTextChange(const peru::String& text) = 0;
};

}  // namespace siec2
