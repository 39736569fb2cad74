// web/web_browser_dispatch.h: `siec2::CWebBrowserDispatch`, the login
// window's event sink: turns the engine's events (dispatch identifiers with
// their arguments) into listener calls, and loads new windows in place.
#pragma once

#include <cstdint>

#include "peru/frail_array.h"
#include "peru/object.h"
#include "peru/uri.h"
#include "web/dispatch_arguments.h"
#include "web/i_browser_control.h"
#include "web/i_web_browser_listener.h"
#include "web_export.h"

namespace siec2 {

/// Made with `newObject` over the engine's view; GUI thread only. Only
/// http, https and about addresses reach listeners; listeners are asked in
/// registration order (weak entries). Listeners' errors pass to the caller
/// of `invoke`.
class WEB_EXPORT CWebBrowserDispatch : public peru::CObject {
public:
    /// `control` may be null until the view exists (`setBrowser`).
    explicit CWebBrowserDispatch(IBrowserControl* control = nullptr);
    ~CWebBrowserDispatch() override;

    /// Handles one event: `kOk` for the events of the table, else
    /// `kNotImplemented` and nothing happens.
    int32_t invoke(int32_t dispatchId, const SDispParams& params);
    void navigate(const peru::String& address);
    void navigate(const peru::IURI& uri) { navigate(uri.getDescription()); }
    IBrowserControl* getBrowser() const { return m_control.get(); }
    void setBrowser(IBrowserControl* control) { m_control = control; }
    void addListener(IWebBrowserListener* listener) { m_listeners.add(listener, false); }
    bool removeListener(IWebBrowserListener* listener) { return m_listeners.remove(listener); }

    /// True for http, https and about, in any case.
    static bool hasWebScheme(const peru::IURI& uri);

private:
    int32_t beforeNavigate(const SDispParams& params, const peru::String& address);
    template <class F> void notify(F&& call);

    peru::P<IBrowserControl> m_control;
    peru::String m_pendingNewWindow;
    peru::TFrailArray<IWebBrowserListener> m_listeners;
};

}  // namespace siec2
