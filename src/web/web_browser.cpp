// web/web_browser.cpp
#include "web/web_browser.h"

#include "peru/gui/frame_window.h"
#include "peru/gui/system_exit_action.h"
#include "peru/gui/win32/core_frame_window.h"
#include "peru/gui/win32/wrapped_window.h"
#include "peru/system.h"
#include "peru/win32/system.h"
#include "win32ui.h"

namespace siec2 {

// Joins a frame window, an engine view and an event sink into a login window that blocks its
// parent. Construction disables the parent, makes the view, then registers with the sink, the
// frame and the system's message loop; destruction undoes these steps in reverse. Engine events
// come in through the sink, update the caption where needed and go on to the registered listeners.
// Navigation takes the opposite way, through the sink to the view.
CWebBrowser::CWebBrowser(void* parentWindow, const TBrowserControlMaker& makeControl,
                         peru::gui::IWindowSystem* windowSystem)
    : m_sink(peru::newObject<CWebBrowserDispatch>()) {
    peru::P<peru::IAction> closeAction = peru::newObject<peru::CSystemExitAction>();
    m_frame = peru::newObject<peru::gui::CFrameWindow>(0, peru::String(), closeAction.get(),
                                                       nullptr, windowSystem);
    if (parentWindow) {
        // Owned by the parent, the login window stays above it; the frame
        // window is built again as an owned window.
        m_parent = peru::newObject<peru::gui::win32::CWrappedWindow>(
            static_cast<win32ui::HWND>(parentWindow));
        m_frame->setOwner(m_parent.get());
    }
    // Has to follow the creation of m_parent, without which it does nothing. It comes before the
    // view is made, so the parent takes no input while the engine starts.
    setParentEnabled(false);
    try {
        m_frame->setSize(peru::CSize{500, 500});
        m_control = makeControl(m_frame.get(), m_sink.get());
    } catch (...) {
        // Rethrown: the partly built window goes away with the members.
        setParentEnabled(true);
        // The destructor does not run for a constructor that throws, so without the call above the
        // parent would stay disabled.
        throw;
    }
    // The maker needs the sink first, so the sink starts without a view and gets it here. Until
    // then its navigate does nothing.
    m_sink->setBrowser(m_control.get());
    m_sink->addListener(this);
    m_frame->addFrameWindowListener(this);
    // With another kind of system object the window works without this hook, and handleMessage is
    // not registered.
    if (auto* system = dynamic_cast<peru::win32::CSystem*>(peru::getSystem().get()))
        system->addMessageHandler(this);
}

CWebBrowser::~CWebBrowser() {
    if (auto* system = dynamic_cast<peru::win32::CSystem*>(peru::getSystem().get()))
        system->removeMessageHandler(this);
    m_frame->removeFrameWindowListener(this);
    m_sink->removeListener(this);
    // The sink holds its own reference to the view, so both references must be dropped to release
    // it.
    m_sink->setBrowser(nullptr);
    m_control = nullptr;
    setParentEnabled(true);
    // The login window goes before the parent that owns it.
    m_frame = nullptr;
    // Members are destroyed in reverse order of declaration, which would release m_parent before
    // m_frame; the explicit resets turn that around.
    m_parent = nullptr;
}

void CWebBrowser::setParentEnabled(bool enabled) {
    if (m_parent)
        m_parent->setEnabled(enabled);
}

// Holds each listener during its call and skips entries that are null. The count is read anew on
// each pass, so listeners may be added or removed meanwhile.
template <class F> void CWebBrowser::notify(F&& call) {
    for (int32_t i = 0; i < m_listeners.getCount(); ++i) {
        peru::P<IWebBrowserListener> listener(m_listeners.get(i));
        if (listener)
            call(listener.get());
    }
}

void CWebBrowser::show() { m_frame->setVisible(true); }

// The address must not be null. A hidden window is shown once loading has been requested.
void CWebBrowser::navigate(const peru::IURI* uri) {
    m_sink->navigate(*uri);
    if (!m_frame->isVisible())
        m_frame->setVisible(true);
}

void CWebBrowser::setPosition(const peru::CPoint& point) { m_frame->setPosition(point); }

void CWebBrowser::setSize(const peru::CSize& size) { m_frame->setSize(size); }

void CWebBrowser::addFrameWindowListener(peru::gui::IFrameWindowListener* listener) {
    m_frame->addFrameWindowListener(listener);
}

void CWebBrowser::addOwnedFrameWindowListener(peru::gui::IFrameWindowListener* listener) {
    m_frame->addOwnedFrameWindowListener(listener);
}

bool CWebBrowser::removeFrameWindowListener(peru::gui::IFrameWindowListener* listener) {
    return m_frame->removeFrameWindowListener(listener);
}

void CWebBrowser::onTitleChange(const peru::String& title) {
    // Kept because onProgressChange builds its captions from the plain title.
    m_title = title;
    m_frame->setText(title);
    notify([&](IWebBrowserListener* listener) { listener->onTitleChange(title); });
}

// The first refusal ends the round; the sink then cancels the navigation.
bool CWebBrowser::onBeforeNavigate(const peru::CURI& uri) {
    for (int32_t i = 0; i < m_listeners.getCount(); ++i) {
        peru::P<IWebBrowserListener> listener(m_listeners.get(i));
        if (listener && !listener->onBeforeNavigate(uri))
            return false;
    }
    return true;
}

void CWebBrowser::onNavigateComplete(const peru::CURI& uri) {
    notify([&](IWebBrowserListener* listener) { listener->onNavigateComplete(uri); });
}

void CWebBrowser::onDocumentComplete(const peru::CURI& uri) {
    notify([&](IWebBrowserListener* listener) { listener->onDocumentComplete(uri); });
}

void CWebBrowser::onProgressChange(int64_t maximum, int64_t current) {
    // The test also keeps a maximum of 0 away from the division. With 50 of 200 the caption ends
    // in " - [25]"; 1 of 3 is cut to 33. A finished load, or a current value of -1, brings back
    // the plain title.
    if (current >= 0 && current < maximum) {
        const int64_t percent = static_cast<int64_t>(current * (100.0 / maximum));
        m_frame->setText(m_title + u" - [" + peru::String::fromInt64(percent) + u"]");
    } else {
        m_frame->setText(m_title);
    }
}

bool CWebBrowser::handleMessage(peru::win32::MSG* message) {
    if (!m_control || m_control->isBusy())
        return false;
    peru::P<peru::IBase> native = m_frame->getNativeWindow();
    peru::gui::win32::IWin32CoreWindow* core =
        peru::gui::win32::findWin32CoreWindow(native.get(), true);
    // Only messages sent to the frame's own window handle are offered to the view; for others the
    // handler answers false.
    if (!core || message->hwnd != core->getHWND())
        return false;
    return m_control->translateAccelerator(*message);
}

bool CWebBrowser::onFrameWindowClosing(peru::gui::IFrameWindow*) {
    // The parent is enabled while the login window is still closing, since the browser object may
    // live on long after that.
    setParentEnabled(true);
    return true;
}

}  // namespace siec2
