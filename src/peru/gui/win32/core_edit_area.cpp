// peru/gui/win32/core_edit_area.cpp: the edit area's creation and its line
// break conversion.
#include "peru/gui/win32/core_edit_area.h"

#include <string>

#include "peru/gui/win32/control_window.h"
#include "peru/gui/win32/wide_text.h"
#include "win32ui_controls.h"

namespace peru::gui::win32 {

using namespace win32ui;

CCoreEditArea::CCoreEditArea(IEditField* owner, IWin32WindowSystem* windowSystem, HWND hwnd)
    : CCoreEditField(owner, windowSystem, hwnd) {
    // Again: the base set it before this class converted line breaks.
    setText(owner->getText());
}

P<CCoreEditArea> CCoreEditArea::create(IEditField* owner, IWin32WindowSystem* windowSystem) {
    HWND hwnd = createControlWindow(owner, WS_EX_CLIENTEDGE, WC_EDITW,
                                    WS_CHILD | WS_CLIPSIBLINGS | WS_VSCROLL | ES_MULTILINE |
                                        ES_AUTOVSCROLL);
    return newObject<CCoreEditArea>(owner, windowSystem, hwnd);
}

void CCoreEditArea::setText(const String& text) {
    std::wstring from = toWide(text);
    std::wstring to;
    to.reserve(from.size());
    for (size_t i = 0; i < from.size(); ++i) {
        if (from[i] == L'\n' && (i == 0 || from[i - 1] != L'\r'))
            to += L'\r';
        to += from[i];
    }
    CCoreEditField::setText(fromWide(to));
}

String CCoreEditArea::getText() {
    return CCoreEditField::getText().replace(String(u"\r\n"), String(u"\n"));
}

P<ICoreEditArea> CCoreEditAreaFactory::create(IEditField* peer, IValueList*) {
    return CCoreEditArea::create(peer, m_windowSystem);
}

}  // namespace peru::gui::win32
