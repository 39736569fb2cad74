// web/wx_web_view_control.h: the browser engine's view of the login window:
// a wxWebView (WebKitGTK) whose events are handed to the event sink with
// their arguments laid out as the sink's event table reads them.
#pragma once

#include "peru/p.h"
#include "web/i_browser_control.h"
#include "web_export.h"

class wxWindow;

namespace siec2 {

class CWebBrowserDispatch;

/// A view filling `parent` (a wx window of the login frame), sending its
/// events to `sink`. Raises "CoCreateInstance Failed" when the engine does
/// not start. GUI thread only; the view goes away with the result.
WEB_EXPORT peru::P<IBrowserControl> createWxWebViewControl(wxWindow* parent,
                                                           CWebBrowserDispatch* sink);

}  // namespace siec2
