// peru/win32/message_window.cpp: message windows over the per-thread queues.
#include "peru/win32/message_window.h"

#include "peru/exception.h"
#include "peru/localize.h"
#include "peru/win32/os/message_queue.h"

namespace peru::win32 {

class CMessageWindow::CProcedure final : public os::IWindowProcedure {
public:
    explicit CProcedure(CMessageWindow* owner) : m_owner(owner) {}
    LRESULT handleWindowMessage(const MSG& message) override {
        // Keeps the window alive while its listeners run; one of them may
        // drop the last outside reference.
        P<CMessageWindow> alive(m_owner);
        return m_owner->onMessage(message.message, message.wParam, message.lParam);
    }

private:
    CMessageWindow* m_owner;
};

CMessageWindow::CMessageWindow(HWND) : m_procedure(new CProcedure(this)) {
    m_hwnd = os::createWindow(m_procedure);
    if (m_hwnd == nullptr) {
        delete m_procedure;
        throw CError(localize("peru.gui.win32.CreateWindowError", "Error creating window."));
    }
}

CMessageWindow::~CMessageWindow() {
    // The window leaves the table first: messages still queued for it, and
    // those dispatched while it is torn down, reach nobody.
    if (m_hwnd) {
        os::destroyWindow(m_hwnd);
        m_hwnd = nullptr;
    }
    delete m_procedure;
}

void CMessageWindow::addMessageListener(IMessageListener* listener) {
    m_messageListeners.add(listener, false);
}

bool CMessageWindow::removeMessageListener(IMessageListener* listener) {
    return m_messageListeners.remove(listener);
}

bool CMessageWindow::postMessage(uint32_t message, WPARAM wParam, LPARAM lParam) {
    return m_hwnd && os::postMessage(m_hwnd, message, wParam, lParam);
}

void CMessageWindow::pumpMessage() {
    MSG message;
    os::getMessage(message, m_hwnd);
    os::translateMessage(message);
    os::dispatchMessage(message);
}

LRESULT CMessageWindow::onMessage(uint32_t message, WPARAM wParam, LPARAM lParam) {
    for (int32_t i = m_messageListeners.getCount(); i-- > 0;)
        if (i < m_messageListeners.getCount())
            m_messageListeners.get(i)->onMessage(message, wParam, lParam);
    return 0;
}

}  // namespace peru::win32
