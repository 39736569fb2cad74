// peru/wxgui/key_state.cpp: virtual keys mapped to wxWidgets key codes, and
// wxGetKeyState behind the keyboard manager's hook.
#include "peru/wxgui/key_state.h"

#include <wx/app.h>
#include <wx/utils.h>

#include "peru/win32/keyboard_manager.h"

namespace peru::wxgui {
namespace {

// One row of the table below, pairing a virtual-key code with the wxWidgets code it stands for.
struct SKeyPair {
    int32_t virtualKey;
    int wxKey;
};

// Searched from the top after the digit, letter and function-key ranges have been tried, so a row
// inside one of those ranges would never be reached.
const SKeyPair kKeys[] = {
    {8, WXK_BACK},
    {9, WXK_TAB},
    {13, WXK_RETURN},
    {16, WXK_SHIFT},
    {17, WXK_CONTROL},
    {18, WXK_ALT},
    {19, WXK_PAUSE},
    {27, WXK_ESCAPE},
    {32, WXK_SPACE},
    {33, WXK_PAGEUP},
    {34, WXK_PAGEDOWN},
    {35, WXK_END},
    {36, WXK_HOME},
    {37, WXK_LEFT},
    {38, WXK_UP},
    {39, WXK_RIGHT},
    {40, WXK_DOWN},
    {45, WXK_INSERT},
    {46, WXK_DELETE},
    {93, WXK_MENU},
    {107, WXK_NUMPAD_ADD},
    {109, WXK_NUMPAD_SUBTRACT},
    {187, '+'},
    {189, '-'},
};

// This is the callback handed to the keyboard manager. A key without a mapping counts as not held,
// and the toolkit is not asked about it.
bool isDown(int32_t virtualKey) {
    int key = toWxKeyCode(virtualKey);
    // Without an application there is no display to ask.
    return key != 0 && wxTheApp != nullptr && wxGetKeyState(static_cast<wxKeyCode>(key));
}

}  // namespace

int toWxKeyCode(int32_t virtualKey) {
    if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z'))
        return virtualKey;
    // The function keys are consecutive on both sides, so an offset is enough: 112 gives WXK_F1,
    // 123 gives WXK_F1 + 11, which is WXK_F12, and 135 gives WXK_F24.
    if (virtualKey >= 112 && virtualKey <= 135)
        return WXK_F1 + (virtualKey - 112);
    for (const SKeyPair& pair : kKeys)
        if (pair.virtualKey == virtualKey)
            return pair.wxKey;
    return 0;
}

void installKeyStateQuery() { win32::setKeyStateQuery(&isDown); }

}  // namespace peru::wxgui
