// web/i_browser_control.h: `siec2::IBrowserControl`, the browser engine's
// view inside the login window as the event sink drives it. The view over
// WebKitGTK is in wx_web_view_control.h.
#pragma once

#include "peru/i_base.h"
#include "peru/string.h"
#include "peru/win32/win32_types.h"

namespace siec2 {

/// GUI thread only; released with the login window.
class IBrowserControl : public virtual peru::IBase {
public:
    /// Starts loading; errors of the page are not reported.
    virtual void navigate(const peru::String& address) = 0;
    /// True while a page loads.
    virtual bool isBusy() = 0;
    /// A key message of the login window that the page should have: true
    /// when the view took it (the keys that follow reach the page itself).
    virtual bool translateAccelerator(const peru::win32::MSG& message) = 0;
};

}  // namespace siec2
