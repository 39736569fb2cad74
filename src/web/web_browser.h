// web/web_browser.h: `siec2::CWebBrowser`, the login window: a toolkit
// frame window holding the browser engine's view, whose events reach
// `IWebBrowserListener`s through the event sink (web_browser_dispatch.h).
// The engine's view over WebKitGTK is made by wx_web_view_control.h.
#pragma once

#include <functional>

#include "peru/frail_array.h"
#include "peru/gui/i_frame_window.h"
#include "peru/gui/i_frame_window_listener.h"
#include "peru/gui/i_window.h"
#include "peru/gui/i_window_system.h"
#include "peru/object.h"
#include "peru/win32/i_win32_system_message_handler.h"
#include "web/i_browser_control.h"
#include "web/i_web_browser.h"
#include "web/i_web_browser_listener.h"
#include "web/web_browser_dispatch.h"
#include "web_export.h"

namespace siec2 {

/// Makes the engine's view inside `frame`, sending its events to `sink`;
/// raises "CoCreateInstance Failed" when the engine cannot start.
using TBrowserControlMaker =
    std::function<peru::P<IBrowserControl>(peru::gui::IFrameWindow* frame, CWebBrowserDispatch* sink)>;

/// Made with `newObject`; GUI thread only. A parent window (a handle of the
/// window stand-in, may be null) is wrapped as a toolkit window that owns
/// the login window, and is disabled from construction until the user
/// closes the window or the browser is destroyed, so that the login behaves
/// as a modal window over it. The window never closes itself; it
/// goes away with the browser. It offers itself to the system object's
/// message loop, so that keys of the login window reach the page. Raises the frame window's and the view
/// maker's errors; nothing is left behind then.
class WEB_EXPORT CWebBrowser : public peru::CObject,
                               public virtual IWebBrowser,
                               public virtual IWebBrowserListener,
                               public virtual peru::gui::IFrameWindowListener,
                               public virtual peru::win32::IWin32SystemMessageHandler {
public:
    /// Without `windowSystem` the process-wide default window system.
    CWebBrowser(void* parentWindow, const TBrowserControlMaker& makeControl,
                peru::gui::IWindowSystem* windowSystem = nullptr);
    ~CWebBrowser() override;

    // IWebBrowser
    void show() override;
    void navigate(const peru::IURI* uri) override;
    void setPosition(const peru::CPoint& point) override;
    void setSize(const peru::CSize& size) override;
    void addListener(IWebBrowserListener* listener) override { m_listeners.add(listener, false); }
    bool removeListener(IWebBrowserListener* listener) override {
        return m_listeners.remove(listener);
    }
    void addFrameWindowListener(peru::gui::IFrameWindowListener* listener) override;
    void addOwnedFrameWindowListener(peru::gui::IFrameWindowListener* listener) override;
    bool removeFrameWindowListener(peru::gui::IFrameWindowListener* listener) override;

    // IWebBrowserListener: what the sink reports.
    void onTitleChange(const peru::String& title) override;
    bool onBeforeNavigate(const peru::CURI& uri) override;
    void onNavigateComplete(const peru::CURI& uri) override;
    void onDocumentComplete(const peru::CURI& uri) override;
    /// The caption shows the percentage while a page loads.
    void onProgressChange(int64_t maximum, int64_t current) override;
    void onStatusTextChange(const peru::String&) override {}

    // IFrameWindowListener: registered first, so asked last.
    bool onFrameWindowClosing(peru::gui::IFrameWindow* frame) override;
    void onFrameWindowClosed(peru::gui::IFrameWindow*) override {}

    // IWin32SystemMessageHandler: keys of the login window go to the page
    // while no page loads.
    bool handleMessage(peru::win32::MSG* message) override;

    peru::gui::IFrameWindow* getFrameWindow() const { return m_frame.get(); }
    CWebBrowserDispatch* getDispatch() const { return m_sink.get(); }

private:
    void setParentEnabled(bool enabled);
    template <class F> void notify(F&& call);

    peru::String m_title;
    peru::P<CWebBrowserDispatch> m_sink;
    peru::P<peru::gui::IFrameWindow> m_frame;
    peru::P<IBrowserControl> m_control;
    /// The wrapped parent window; null without a parent handle.
    peru::P<peru::gui::IWindow> m_parent;
    peru::TFrailArray<IWebBrowserListener> m_listeners;
};

}  // namespace siec2
