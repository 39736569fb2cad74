// web/wx_web_view_control.cpp
#include "web/wx_web_view_control.h"

#include <webkit2/webkit2.h>
#include <wx/sizer.h>
#include <wx/webview.h>

#include "peru/exception.h"
#include "peru/object.h"
#include "peru/win32/utf8_text.h"
#include "peru/wxutil/wx_string.h"
#include "web/web_browser_dispatch.h"
#include "win32ui.h"

namespace siec2 {

namespace {

// Puts a wxWebView into the login frame and translates between it and the event sink. Each wx or
// WebKit event bound here becomes a numbered event with its arguments in SVariant records, passed
// to the sink by a direct call; for a navigation the sink's answer comes back through a Cancel
// flag. Commands go the other way, from navigate, isBusy and translateAccelerator to the view. The
// frame may destroy the view first: m_view is then null, and the commands and the destructor leave
// it alone.
std::u16string unitsOf(const wxString& text) {
    // Goes through UTF-8 because wchar_t is 32 bits wide on Linux while the sink takes 16-bit
    // units. An "é" is two bytes here and one unit at the end; an emoji is four bytes and two
    // units.
    const std::string bytes = text.utf8_string();
    std::u16string units;
    const peru::String converted = peru::win32::fromUTF8Bytes(bytes);
    const peru::String utf16 = converted.toUTF16();
    units.assign(static_cast<const char16_t*>(utf16->getData()), utf16->getLength());
    return units;
}

/// One text argument at index 0.
SVariant textArgument(const wxString& text) {
    SVariant variant;
    variant.vt = kVtBstr;
    variant.text = unitsOf(text);
    return variant;
}

/// The view and its event bindings; the sink outlives it (the browser
/// releases the view first).
class CWxWebViewControl : public peru::CObject, public virtual IBrowserControl {
public:
    CWxWebViewControl(wxWindow* parent, CWebBrowserDispatch* sink) : m_sink(sink) {
        if (!wxWebView::IsBackendAvailable(wxWebViewBackendDefault))
            throw peru::CException(peru::String(u"CoCreateInstance Failed"),
                                   peru::String(peru::SNull()));
        m_view = wxWebView::New(parent, wxID_ANY);
        // Both failure checks throw before anything is bound, which matters because the destructor
        // does not run for an object whose constructor threw.
        if (!m_view)
            throw peru::CException(peru::String(u"CoCreateInstance Failed"),
                                   peru::String(peru::SNull()));
        // The parent owns the sizer once SetSizer has run, so it is not deleted here. Proportion 1
        // with wxEXPAND makes the view fill the parent in both directions.
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_view, 1, wxEXPAND);
        parent->SetSizer(sizer);
        parent->Layout();
        // The login frame takes the view down with it when the user closes it.
        m_view->Bind(wxEVT_DESTROY, &CWxWebViewControl::onDestroy, this);
        m_view->Bind(wxEVT_WEBVIEW_NAVIGATING, &CWxWebViewControl::onNavigating, this);
        m_view->Bind(wxEVT_WEBVIEW_NAVIGATED, &CWxWebViewControl::onNavigated, this);
        m_view->Bind(wxEVT_WEBVIEW_LOADED, &CWxWebViewControl::onLoaded, this);
        m_view->Bind(wxEVT_WEBVIEW_TITLE_CHANGED, &CWxWebViewControl::onTitleChanged, this);
        m_view->Bind(wxEVT_WEBVIEW_NEWWINDOW, &CWxWebViewControl::onNewWindow, this);
        // WebKit's load progress has no wx event.
        m_progressHandler = g_signal_connect(
            m_view->GetNativeBackend(), "notify::estimated-load-progress",
            G_CALLBACK(&CWxWebViewControl::onProgress), this);
    }
    ~CWxWebViewControl() override {
        if (!m_view)
            return;
        // The destroy event is unbound first, so that the Destroy call below cannot lead back into
        // onDestroy on an object already being torn down.
        m_view->Unbind(wxEVT_DESTROY, &CWxWebViewControl::onDestroy, this);
        g_signal_handler_disconnect(m_view->GetNativeBackend(), m_progressHandler);
        m_view->Unbind(wxEVT_WEBVIEW_NAVIGATING, &CWxWebViewControl::onNavigating, this);
        m_view->Unbind(wxEVT_WEBVIEW_NAVIGATED, &CWxWebViewControl::onNavigated, this);
        m_view->Unbind(wxEVT_WEBVIEW_LOADED, &CWxWebViewControl::onLoaded, this);
        m_view->Unbind(wxEVT_WEBVIEW_TITLE_CHANGED, &CWxWebViewControl::onTitleChanged, this);
        m_view->Unbind(wxEVT_WEBVIEW_NEWWINDOW, &CWxWebViewControl::onNewWindow, this);
        m_view->Destroy();
    }

    void navigate(const peru::String& address) override {
        if (m_view)
            m_view->LoadURL(wxutil::toWxString(address));
    }
    bool isBusy() override { return m_view && m_view->IsBusy(); }
    // Claims five keyboard messages and leaves the rest to the caller by returning false, as it
    // does for all messages once the view is gone.
    bool translateAccelerator(const peru::win32::MSG& message) override {
        const bool key = message.message == win32ui::WM_KEYDOWN ||
                         message.message == win32ui::WM_KEYUP ||
                         message.message == win32ui::WM_CHAR ||
                         message.message == win32ui::WM_SYSKEYDOWN ||
                         message.message == win32ui::WM_SYSKEYUP;
        if (!m_view || !key)
            return false;
        // The key reached the login window rather than the page, which had
        // lost the focus: the page takes it back for the keys that follow.
        m_view->SetFocus();
        return true;
    }

private:
    void onDestroy(wxWindowDestroyEvent& event) {
        event.Skip();
        // Destroy events travel up from child windows too, so only the view's own event may clear
        // m_view.
        if (event.GetEventObject() != m_view)
            return;
        g_signal_handler_disconnect(m_view->GetNativeBackend(), m_progressHandler);
        // From here on the destructor returns early, so the signal is not disconnected twice and
        // the view is not destroyed twice.
        m_view = nullptr;
    }
    /// BeforeNavigate2: the address is argument 5, Cancel argument 0.
    void onNavigating(wxWebViewEvent& event) {
        // Starts as false, so a navigation the sink does not answer goes ahead. The sink writes
        // through boolRef during invoke, and the flag lives only as long as this call.
        int16_t cancel = kVariantFalse;
        SVariant args[7];
        args[0].vt = kVtBool | kVtByRef;
        args[0].boolRef = &cancel;
        args[5] = textArgument(event.GetURL());
        m_sink->invoke(kDispidBeforeNavigate2, SDispParams{args, 7});
        if (cancel == kVariantTrue)
            event.Veto();
    }
    // The argument lives on this stack frame, so the sink has to be done with it when invoke
    // returns.
    void sendText(int32_t dispatchId, const wxString& text) {
        SVariant arg = textArgument(text);
        m_sink->invoke(dispatchId, SDispParams{&arg, 1});
    }
    void onNavigated(wxWebViewEvent& event) { sendText(kDispidNavigateComplete2, event.GetURL()); }
    void onLoaded(wxWebViewEvent& event) { sendText(kDispidDocumentComplete, event.GetURL()); }
    void onTitleChanged(wxWebViewEvent& event) { sendText(kDispidTitleChange, event.GetString()); }
    /// NewWindow3 with the address, then NewWindow2, which loads it here.
    void onNewWindow(wxWebViewEvent& event) {
        sendText(kDispidNewWindow3, event.GetURL());
        int16_t cancel = kVariantFalse;
        SVariant arg;
        arg.vt = kVtBool | kVtByRef;
        arg.boolRef = &cancel;
        m_sink->invoke(kDispidNewWindow2, SDispParams{&arg, 1});
    }
    // Static because GObject calls a plain function pointer; the object comes back as the last
    // argument given to g_signal_connect.
    static void onProgress(GObject* view, GParamSpec*, gpointer self) {
        const double progress = webkit_web_view_get_estimated_load_progress(WEBKIT_WEB_VIEW(view));
        SVariant args[2];
        args[0].vt = kVtI4;
        args[0].intValue = 100;
        args[1].vt = kVtI4;
        // WebKit reports a fraction from 0 to 1, and the cast drops the rest: 0.437 becomes 43,
        // against the maximum of 100 in args[0].
        args[1].intValue = static_cast<int32_t>(progress * 100);
        static_cast<CWxWebViewControl*>(self)->m_sink->invoke(kDispidProgressChange,
                                                              SDispParams{args, 2});
    }

    // Not owned: the sink must outlive this object.
    CWebBrowserDispatch* m_sink;
    wxWebView* m_view = nullptr;
    gulong m_progressHandler = 0;
};

}  // namespace

peru::P<IBrowserControl> createWxWebViewControl(wxWindow* parent, CWebBrowserDispatch* sink) {
    return peru::newObject<CWxWebViewControl>(parent, sink);
}

}  // namespace siec2
