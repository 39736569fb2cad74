// peru/gui/win32/core_button.cpp: the push button's creation, text, clicks
// and size request.
#include "peru/gui/win32/core_button.h"

#include "peru/gui/win32/control_window.h"
#include "win32ui_controls.h"

namespace peru::gui::win32 {

using namespace win32ui;

CCoreButton::CCoreButton(IButton* owner, IWin32WindowSystem* windowSystem, HWND hwnd)
    : CCoreWindow(owner, windowSystem, hwnd, true), m_owner(owner) {
    // Again, now that this class doubles the ampersands.
    setText(owner->getText());
    P<IFrailEnum> listeners = owner->enumerateButtonListeners();
    while (listeners && listeners->hasNext()) {
        PFrail<IBase> entry = listeners->next();
        m_listeners.add(cast<IButtonListener>(entry.get()), entry.owns());
    }
}

CCoreButton::~CCoreButton() = default;

P<CCoreButton> CCoreButton::create(IButton* owner, IWin32WindowSystem* windowSystem) {
    HWND hwnd = createControlWindow(owner, 0, WC_BUTTONW, WS_CHILD | WS_CLIPSIBLINGS);
    return newObject<CCoreButton>(owner, windowSystem, hwnd);
}

void CCoreButton::addButtonListener(const P<IButtonListener>& listener) {
    m_listeners.add(listener.get(), true);
}

void CCoreButton::addButtonListener(IButtonListener* listener) { m_listeners.add(listener, false); }

bool CCoreButton::removeButtonListener(IButtonListener* listener) {
    return m_listeners.remove(listener);
}

void CCoreButton::setText(const String& text) {
    CCoreWindow::setText(text.replace(String(u"&"), String(u"&&")));
}

String CCoreButton::getText() {
    return CCoreWindow::getText().replace(String(u"&&"), String(u"&"));
}

bool CCoreButton::command(LRESULT&, uint32_t code, uint32_t) {
    if (code != BN_CLICKED && code != BN_DOUBLECLICKED)
        return false;
    P<IButton> owner(m_owner);
    // Each listener is held while it runs; one may change the list.
    for (int32_t i = m_listeners.getCount() - 1; i >= 0; --i) {
        if (i >= m_listeners.getCount())
            continue;
        P<IButtonListener> listener(m_listeners.get(i));
        listener->onButtonPressed(owner.get());
    }
    for (SClickHandler* handler = owner->getClickHandlers(); handler;) {
        SClickHandler* next = handler->next;
        handler->function(handler->userData, owner.get());
        handler = next;
    }
    return false;
}

CSize CCoreButton::measureOwnText() { return measureText(getText(), nullptr); }

SLayoutSize CCoreButton::computeSizeRequest(int32_t kind) {
    if (kind == 2)
        return SLayoutSize{-1, -1, true, true};
    CSize size = clientToWindowSize(measureOwnText());
    return SLayoutSize{size.width, size.height, true, true};
}

CSize CCoreButton::clientToWindowSize(const CSize& size) {
    return CSize{size.width + 2 * GetSystemMetrics(SM_CXEDGE) + 8,
                 size.height + 2 * GetSystemMetrics(SM_CYEDGE) + 6};
}

P<ICoreButton> CCoreButtonFactory::create(IButton* peer, IValueList*) {
    return CCoreButton::create(peer, m_windowSystem);
}

}  // namespace peru::gui::win32
