// peru/gui/win32/core_modal_frame_window.cpp
#include "peru/gui/win32/core_modal_frame_window.h"

#include "peru/system.h"

namespace peru::gui::win32 {

using namespace win32ui;

CCoreModalFrameWindow::CCoreModalFrameWindow(IModalFrameWindow* frame,
                                             IWin32WindowSystem* windowSystem, HWND hwnd)
    : CCoreFrameWindow(frame, windowSystem, hwnd, true), m_modalFrame(frame),
      m_parent(frame->getOwner()), m_closeResult(frame->getDefaultCloseResult()) {}

CCoreModalFrameWindow::~CCoreModalFrameWindow() = default;

void CCoreModalFrameWindow::enableParent(bool bringToFront) {
    m_parent->setEnabled(true);
    if (bringToFront)
        m_parent->raise();
    m_parent->setFocus();
}

int32_t CCoreModalFrameWindow::runModal() {
    P<CCoreModalFrameWindow> held(this);
    // Only the outermost loop takes the parent and gives it back: a nested
    // loop that recorded the parent as disabled would keep it so for good.
    const bool outermost = m_depth == 0;
    if (outermost) {
        m_parentWasEnabled = false;
        if (m_parent) {
            m_parentWasEnabled = m_parent->isEnabled();
            m_parent->setEnabled(false);
        }
        m_ended = false;
    }
    toFront();
    setFocus();
    ++m_depth;
    try {
        // WM_QUIT only marks the system as quitting; the loop waits for
        // endModal all the same.
        while (!m_ended)
            getSystem()->processNextMessage();
    } catch (...) {
        // Rethrown after the parent is given back, as on a normal end.
        --m_depth;
        if (outermost && m_parentWasEnabled)
            enableParent(true);
        throw;
    }
    --m_depth;
    if (outermost) {
        if (m_parentWasEnabled)
            enableParent(true);
        m_parentWasEnabled = false;
    }
    return m_result;
}

void CCoreModalFrameWindow::endModal(int32_t result) {
    m_result = result;
    m_ended = true;
    // Wakes a loop that waits for a message.
    PostMessageW(getHWND(), WM_ACTIVATE, 0, 0);
}

void CCoreModalFrameWindow::setVisible(bool visible) {
    if (!visible && m_parentWasEnabled)
        enableParent(false);
    CCoreFrameWindow::setVisible(visible);
}

bool CCoreModalFrameWindow::onCloseRequest() {
    P<CCoreModalFrameWindow> held(this);
    if (!askListenersToClose(getFrame()))
        return true;
    // The parent is back before this window goes, so it can take the focus.
    if (m_parentWasEnabled)
        enableParent(false);
    tellListenersClosed(getFrame());
    if (!m_ended)
        m_modalFrame->endModalOnClose(m_closeResult);
    return false;
}

}  // namespace peru::gui::win32
