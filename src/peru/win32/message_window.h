// peru/win32/message_window.h: the platform layer's hidden window, which
// receives messages on the thread that made it and hands them to listeners.
// The window is an entry of that thread's message queue (os/message_queue.h).
#pragma once

#include "peru/frail_array.h"
#include "peru/object.h"
#include "peru/win32/win32_types.h"

namespace peru::win32 {

namespace os {
class IWindowProcedure;
}

/// A message window, owned through `P<CMessageWindow>`. Its listeners are
/// added, removed and called on the creating thread, whose loop (the GLib
/// main loop on the main thread, `pumpMessage` or the system object's loops
/// elsewhere) must run for them to be called; `postMessage` works from any
/// thread. A listener removes itself before it dies (entries are frail).
class PERU_EXPORT CMessageWindow : public CObject {
public:
    /// Told of every message of the window; cannot consume it.
    class PERU_EXPORT IMessageListener : public virtual IBase {
    public:
        virtual void onMessage(uint32_t message, WPARAM wParam, LPARAM lParam) = 0;
    };

    /// `parent` is kept for the window's owner only; message windows have no
    /// visible relation.
    explicit CMessageWindow(HWND parent = nullptr);
    ~CMessageWindow() override;

    HWND getHandle() const { return m_hwnd; }

    void addMessageListener(IMessageListener* listener);
    /// False when the listener was not registered.
    bool removeMessageListener(IMessageListener* listener);
    /// Queues a message for this window; any thread. False when the window no
    /// longer exists.
    bool postMessage(uint32_t message, WPARAM wParam, LPARAM lParam);
    /// Waits for one message of this window and dispatches it.
    void pumpMessage();

    /// Calls every listener, last added first.
    virtual LRESULT onMessage(uint32_t message, WPARAM wParam, LPARAM lParam);

private:
    class CProcedure;

    HWND m_hwnd = nullptr;
    TFrailArray<IMessageListener> m_messageListeners;
    os::IWindowProcedure* m_procedure;
};

}  // namespace peru::win32
