// peru/gui/win32/message_box.cpp: the message box's flags and answers.
#include "peru/gui/win32/message_box.h"

#include <string>

#include "peru/gui/win32/wide_text.h"
#include "win32ui_dialogs.h"

namespace peru::gui::win32 {

using namespace win32ui;

UINT CMessageBox::typeOf(int32_t icon, int32_t buttons) {
    UINT type = icon == 1 ? MB_ICONQUESTION
                : icon == 2 ? MB_ICONWARNING
                : icon == 3 ? MB_ICONERROR
                            : MB_ICONINFORMATION;
    switch (buttons) {
    case 1:
        return type | MB_OKCANCEL;
    case 2:
        return type | MB_YESNO;
    case 3:
        return type | MB_YESNOCANCEL;
    case 4:
        return type | MB_RETRYCANCEL;
    case 5:
        return type | MB_ABORTRETRYIGNORE;
    default:
        return type | MB_OK;
    }
}

int32_t CMessageBox::resultOf(int answer) {
    switch (answer) {
    case 0:
        return 1;
    case IDOK:
        return 0;
    case IDCANCEL:
    case IDABORT:
        return 1;
    case IDRETRY:
        return 4;
    case IDIGNORE:
        return 5;
    case IDYES:
        return 2;
    case IDNO:
        return 3;
    default:
        return 0;
    }
}

int32_t CMessageBox::show() {
    std::wstring text = toWide(m_text);
    std::wstring caption = toWide(m_caption);
    m_result = resultOf(
        MessageBoxW(m_parent.ownerHandle(), text.c_str(), caption.c_str(), typeOf(m_icon, m_buttons)));
    return m_result;
}

P<IMessageBox> createMessageBox(const String& caption, const String& text, int32_t icon,
                                int32_t buttons) {
    return newObject<CMessageBox>(caption, text, icon, buttons);
}

int32_t showMessageBox(IWindow* parent, const String& caption, const String& text, int32_t icon,
                       int32_t buttons) {
    P<IMessageBox> box = createMessageBox(caption, text, icon, buttons);
    if (parent)
        box->setParentWindow(parent);
    return box->show();
}

}  // namespace peru::gui::win32
