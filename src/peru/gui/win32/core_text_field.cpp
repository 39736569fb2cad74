// peru/gui/win32/core_text_field.cpp: the label's creation, alignment and
// size request.
#include "peru/gui/win32/core_text_field.h"

#include "peru/gui/win32/control_window.h"
#include "win32ui_controls.h"

namespace peru::gui::win32 {

using namespace win32ui;

CCoreTextField::CCoreTextField(ITextField* owner, IWin32WindowSystem* windowSystem, HWND hwnd)
    : CCoreWindow(owner, windowSystem, hwnd, true) {
    setAlignment(owner->getAlignment());
}

P<CCoreTextField> CCoreTextField::create(ITextField* owner, IWin32WindowSystem* windowSystem) {
    HWND hwnd = createControlWindow(owner, 0, WC_STATICW,
                                    WS_CHILD | WS_CLIPSIBLINGS | SS_NOTIFY | SS_NOPREFIX);
    return newObject<CCoreTextField>(owner, windowSystem, hwnd);
}

void CCoreTextField::setAlignment(int32_t alignment) {
    DWORD style = DWORD(GetWindowLongW(getHWND(), GWL_STYLE)) & ~DWORD(0xF);
    style |= alignment == 1 ? SS_CENTER : alignment == 2 ? SS_RIGHT : SS_LEFTNOWORDWRAP;
    SetWindowLongW(getHWND(), GWL_STYLE, LONG(style));
}

int32_t CCoreTextField::getAlignment() {
    DWORD style = DWORD(GetWindowLongW(getHWND(), GWL_STYLE));
    return (style & SS_CENTER) ? 1 : (style & SS_RIGHT) ? 2 : 0;
}

SLayoutSize CCoreTextField::computeSizeRequest(int32_t kind) {
    if (kind == 2)
        return SLayoutSize{-1, -1, true, true};
    CSize size = measureText(getText(), nullptr);
    return SLayoutSize{size.width, size.height, true, true};
}

P<ICoreTextField> CCoreTextFieldFactory::create(ITextField* peer, IValueList*) {
    return CCoreTextField::create(peer, m_windowSystem);
}

}  // namespace peru::gui::win32
