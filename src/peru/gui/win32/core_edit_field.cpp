// peru/gui/win32/core_edit_field.cpp: the edit field's creation, listeners,
// read-only and password handling and size request.
#include "peru/gui/win32/core_edit_field.h"

#include <algorithm>

#include "peru/gui/win32/control_window.h"
#include "win32ui_controls.h"

namespace peru::gui::win32 {

using namespace win32ui;

CCoreEditField::CCoreEditField(IEditField* owner, IWin32WindowSystem* windowSystem, HWND hwnd)
    : CCoreWindow(owner, windowSystem, hwnd, true), m_owner(owner) {
    SendMessageW(hwnd, EM_SETREADONLY, owner->isReadOnly() ? 1 : 0, 0);
    char16_t mask = owner->getPasswordChar();
    if ((DWORD(GetWindowLongW(hwnd, GWL_STYLE)) & ES_PASSWORD) && mask != 0)
        SendMessageW(hwnd, EM_SETPASSWORDCHAR, WPARAM(mask), 0);
    P<IFrailEnum> listeners = owner->enumerateTextChangeListeners();
    while (listeners && listeners->hasNext()) {
        PFrail<IBase> entry = listeners->next();
        m_listeners.add(cast<IEditFieldTextChangeListener>(entry.get()), entry.owns());
    }
}

CCoreEditField::~CCoreEditField() = default;

P<CCoreEditField> CCoreEditField::create(IEditField* owner, IWin32WindowSystem* windowSystem,
                                         IValueList* creation) {
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | ES_AUTOHSCROLL;
    if (creation && creation->getBool(String("password"), false))
        style |= ES_PASSWORD;
    HWND hwnd = createControlWindow(owner, WS_EX_CLIENTEDGE, WC_EDITW, style);
    return newObject<CCoreEditField>(owner, windowSystem, hwnd);
}

void CCoreEditField::setReadOnly(bool readOnly) {
    SendMessageW(getHWND(), EM_SETREADONLY, readOnly ? 1 : 0, 0);
}

void CCoreEditField::addTextChangeListener(IEditFieldTextChangeListener* listener) {
    m_listeners.add(listener, false);
}

void CCoreEditField::addTextChangeListener(const P<IEditFieldTextChangeListener>& listener) {
    m_listeners.add(listener.get(), true);
}

bool CCoreEditField::removeTextChangeListener(IEditFieldTextChangeListener* listener) {
    return m_listeners.remove(listener);
}

void CCoreEditField::paste() { SendMessageW(getHWND(), WM_PASTE, 0, 0); }

void CCoreEditField::setPasswordChar(char16_t character) {
    // 0 would switch the masking off; the field keeps its character instead.
    if ((DWORD(GetWindowLongW(getHWND(), GWL_STYLE)) & ES_PASSWORD) && character != 0)
        SendMessageW(getHWND(), EM_SETPASSWORDCHAR, WPARAM(character), 0);
}

bool CCoreEditField::command(LRESULT&, uint32_t code, uint32_t) {
    if (code != EN_CHANGE)
        return false;
    for (int32_t i = m_listeners.getCount() - 1; i >= 0; --i) {
        if (i >= m_listeners.getCount())
            continue;  // an earlier listener took entries out
        P<IEditFieldTextChangeListener> listener(m_listeners.get(i));
        listener->onTextChanged(m_owner);
    }
    return false;
}

SLayoutSize CCoreEditField::computeSizeRequest(int32_t kind) {
    if (kind == 2)
        return SLayoutSize{-1, -1, true, true};
    CSize size = measureText(String("MMM"), nullptr);
    if (kind == 1) {
        CSize text = measureText(getText(), nullptr);
        size = CSize{std::max(size.width, text.width), std::max(size.height, text.height)};
    }
    size = clientToWindowSize(size);
    return SLayoutSize{size.width, size.height, true, true};
}

CSize CCoreEditField::clientToWindowSize(const CSize& size) {
    return CSize{size.width + 2 * GetSystemMetrics(SM_CXEDGE) + 2,
                 size.height + 2 * GetSystemMetrics(SM_CYEDGE) + 2};
}

P<ICoreEditField> CCoreEditFieldFactory::create(IEditField* peer, IValueList* creation) {
    return CCoreEditField::create(peer, m_windowSystem, creation);
}

}  // namespace peru::gui::win32
