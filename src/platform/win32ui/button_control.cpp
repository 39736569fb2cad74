// win32ui/button_control.cpp: the "BUTTON" class: a check state for check
// boxes, a press and release inside the button as a click (BN_CLICKED to
// the parent; an automatic check box toggles first), painted as a box with
// its text.
#include <cwctype>

#include "control_classes.h"
#include "win32ui_button.h"

namespace win32ui {
namespace {

struct SButton {
    WPARAM check = BST_UNCHECKED;
    bool pressed = false;
    int setCheckCount = 0;
};

TControlRecords<SButton>& buttons() {
    static auto* const records = new TControlRecords<SButton>;
    return *records;
}

SButton* buttonOf(HWND window) { return buttons().find(window).get(); }

DWORD buttonType(HWND window) { return DWORD(GetWindowLongW(window, GWL_STYLE)) & BS_TYPEMASK; }

bool isCheckBoxButton(HWND window) {
    DWORD type = buttonType(window);
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX;
}

void paintButton(HWND window, const SButton& button) {
    PAINTSTRUCT paintState;
    HDC dc = BeginPaint(window, &paintState);
    if (!dc)
        return;
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, reinterpret_cast<HBRUSH>(uintptr_t(COLOR_BTNFACE + 1)));
    HBRUSH frame = CreateSolidBrush(GetSysColor(COLOR_BTNTEXT));
    int textLeft = 4;
    if (isCheckBoxButton(window)) {
        int top = (client.bottom - 13) / 2;
        RECT box{1, top, 14, top + 13};
        FillRect(dc, &box, reinterpret_cast<HBRUSH>(uintptr_t(COLOR_WINDOW + 1)));
        FrameRect(dc, &box, frame);
        if (button.check == BST_CHECKED) {
            RECT mark{4, top + 3, 11, top + 10};
            FillRect(dc, &mark, frame);
        }
        textLeft = 18;
    } else {
        FrameRect(dc, &client, frame);
    }
    wchar_t text[256] = {};
    int length = GetWindowTextW(window, text, 256);
    HGDIOBJ oldFont = selectControlFont(window, dc);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    RECT textRect{textLeft, 0, client.right, client.bottom};
    DrawTextW(dc, text, length, &textRect,
              UINT((isCheckBoxButton(window) ? DT_LEFT : DT_CENTER) | DT_VCENTER | DT_SINGLELINE));
    SelectObject(dc, oldFont);
    DeleteObject(frame);
    EndPaint(window, &paintState);
}

void clickButton(HWND window, SButton& button) {
    if (buttonType(window) == BS_AUTOCHECKBOX) {
        button.check = button.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        InvalidateRect(window, nullptr, TRUE);
    }
    LONG_PTR id = GetWindowLongPtrW(window, GWLP_ID);
    if (HWND parent = GetParent(window))
        SendMessageW(parent, WM_COMMAND, WPARAM(MAKELPARAM(int(id), int(BN_CLICKED))),
                     reinterpret_cast<LPARAM>(window));
}

LRESULT buttonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        buttons().make(window);
        return DefWindowProcW(window, message, wParam, lParam);
    }
    SButton* button = buttonOf(window);
    if (!button)
        return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
    case WM_NCDESTROY:
        buttons().drop(window);
        return DefWindowProcW(window, message, wParam, lParam);
    case BM_GETCHECK:
        return isCheckBoxButton(window) ? LRESULT(button->check) : 0;
    case BM_SETCHECK:
        ++button->setCheckCount;
        if (isCheckBoxButton(window)) {
            button->check = wParam == BST_CHECKED ? BST_CHECKED : BST_UNCHECKED;
            InvalidateRect(window, nullptr, TRUE);
        }
        return 0;
    case WM_LBUTTONDOWN:
        button->pressed = true;
        SetCapture(window);
        return 0;
    case WM_LBUTTONUP: {
        bool wasPressed = button->pressed;
        button->pressed = false;
        if (GetCapture() == window)
            ReleaseCapture();
        RECT client;
        GetClientRect(window, &client);
        int x = GET_X_LPARAM(lParam);
        int y = GET_Y_LPARAM(lParam);
        if (wasPressed && x >= 0 && y >= 0 && x < client.right && y < client.bottom)
            clickButton(window, *button);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        paintButton(window, *button);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

bool registerSystemClass(const std::wstring& name) {
    if (name.size() != 6 || (name[0] != L'B' && name[0] != L'b'))
        return false;
    for (size_t i = 0; i < name.size(); ++i)
        if (std::towupper(wint_t(name[i])) != wint_t(WC_BUTTONW[i]))
            return false;
    registerControlClass(WC_BUTTONW, buttonProcedure);
    return true;
}

namespace test {

int getSetCheckCount(HWND button) {
    SButton* found = buttonOf(button);
    return found && IsWindow(button) ? found->setCheckCount : -1;
}

}  // namespace test
}  // namespace win32ui
