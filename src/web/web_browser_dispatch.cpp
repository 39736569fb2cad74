// web/web_browser_dispatch.cpp
#include "web/web_browser_dispatch.h"

#include "web/dispparams_array.h"

namespace siec2 {

namespace {

/// Argument `index` as text; empty when it is missing or no text.
peru::String textAt(const CDISPPARAMSArray& args, int32_t index) {
    return index < args.getCount() ? args.getString(index, peru::String()) : peru::String();
}

// Answers -1 for a missing argument or one that is no integer, so a progress event without its
// numbers is not mistaken for a load at 0.
int32_t integerAt(const CDISPPARAMSArray& args, int32_t index) {
    return index < args.getCount() ? args.getInteger(index, -1) : -1;
}

/// Sets the event's Cancel flag (argument 0, by reference).
void cancelEvent(const SDispParams& params) {
    // An event without arguments, or whose first one is not a flag by reference, is left as it is.
    if (params.count > 0 && params.args[0].boolRef)
        *params.args[0].boolRef = kVariantTrue;
}

}  // namespace

CWebBrowserDispatch::CWebBrowserDispatch(IBrowserControl* control) : m_control(control) {}

CWebBrowserDispatch::~CWebBrowserDispatch() = default;

bool CWebBrowserDispatch::hasWebScheme(const peru::IURI& uri) {
    // Lower-casing first lets "HTTPS" pass; a scheme such as "mailto" does not.
    const peru::String scheme(uri.getScheme()->toLowerCase());
    return scheme == peru::String(u"http") || scheme == peru::String(u"https") ||
           scheme == peru::String(u"about");
}

// Serves the events that need no answer. beforeNavigate has its own loop because it must stop at a
// refusal.
template <class F> void CWebBrowserDispatch::notify(F&& call) {
    for (int32_t i = 0; i < m_listeners.getCount(); ++i) {
        peru::P<IWebBrowserListener> listener(m_listeners.get(i));
        if (listener)
            call(listener.get());
    }
}

void CWebBrowserDispatch::navigate(const peru::String& address) {
    // Without a view the request is dropped, not kept for later.
    if (m_control)
        m_control->navigate(address);
}

// The result is kOk on every path; a refusal travels back to the engine only through the Cancel
// flag.
int32_t CWebBrowserDispatch::beforeNavigate(const SDispParams& params,
                                            const peru::String& address) {
    if (address->isEmpty())
        return kOk;
    const peru::CURI uri(address);
    // Addresses of other schemes load without the listeners being asked.
    if (!hasWebScheme(uri))
        return kOk;
    for (int32_t i = 0; i < m_listeners.getCount(); ++i) {
        peru::P<IWebBrowserListener> listener(m_listeners.get(i));
        if (listener && !listener->onBeforeNavigate(uri)) {
            cancelEvent(params);
            // One refusal is enough, so later listeners are not asked.
            break;
        }
    }
    return kOk;
}

int32_t CWebBrowserDispatch::invoke(int32_t dispatchId, const SDispParams& params) {
    const CDISPPARAMSArray args(params);
    switch (dispatchId) {
    case kDispidBeforeNavigate:
    case kDispidBeforeNavigate2:
        // Arguments are stored last first, as COM does. Both events end with Cancel, at index 0,
        // and have the address at index 5; the two completion events end with the address, so
        // theirs is at 0.
        return beforeNavigate(params, textAt(args, 5));
    case kDispidNavigateComplete:
    case kDispidNavigateComplete2:
    case kDispidDocumentComplete: {
        const peru::String address = textAt(args, 0);
        // Checked before the CURI is built, so that an event without an address is ignored and not
        // parsed.
        if (address->isEmpty())
            return kOk;
        const peru::CURI uri(address);
        if (!hasWebScheme(uri))
            return kOk;
        if (dispatchId == kDispidDocumentComplete)
            notify([&](IWebBrowserListener* listener) { listener->onDocumentComplete(uri); });
        else
            notify([&](IWebBrowserListener* listener) { listener->onNavigateComplete(uri); });
        return kOk;
    }
    case kDispidTitleChange: {
        const peru::String title = textAt(args, 0);
        notify([&](IWebBrowserListener* listener) { listener->onTitleChange(title); });
        return kOk;
    }
    case kDispidStatusTextChange: {
        const peru::String text = textAt(args, 0);
        notify([&](IWebBrowserListener* listener) { listener->onStatusTextChange(text); });
        return kOk;
    }
    case kDispidProgressChange: {
        // By the same reversed order the maximum, the event's last argument, comes at index 0 and
        // the current value at 1.
        const int64_t maximum = integerAt(args, 0);
        const int64_t current = integerAt(args, 1);
        notify([&](IWebBrowserListener* listener) { listener->onProgressChange(maximum, current); });
        return kOk;
    }
    case kDispidNewWindow3:
        // Only remembers the address. The kDispidNewWindow2 event that follows cancels the window
        // and loads the address in this view.
        m_pendingNewWindow = textAt(args, 0);
        return kOk;
    case kDispidNewWindow2:
        // No second window: a link that asked for one loads here.
        cancelEvent(params);
        if (!m_pendingNewWindow->isEmpty()) {
            const peru::String address = m_pendingNewWindow;
            // Cleared before navigating, so that a later kDispidNewWindow2 without a new address
            // does not load this one again.
            m_pendingNewWindow = peru::String();
            navigate(address);
        }
        return kOk;
    default:
        // Tells the engine's side that the event was not handled; no listener is called.
        return kNotImplemented;
    }
}

}  // namespace siec2
