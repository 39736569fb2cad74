// win32ui/button_control.cpp: the built-in "BUTTON" class as a push button
// (BS_PUSHBUTTON, BS_DEFPUSHBUTTON), an owner-drawn one (BS_OWNERDRAW) or a
// check box (BS_CHECKBOX, BS_AUTOCHECKBOX: a check state, which a click
// toggles first on an automatic one) or a radio button (BS_RADIOBUTTON: a
// check state its owner sets), and DrawFrameControl, which paints its frame.
#include "control_support.h"

namespace win32ui {
namespace {

struct SButtonRecord {
    bool pressed = false;  // shown pushed: the mouse or space is down on it
    bool spaceDown = false;
    LRESULT check = BST_UNCHECKED;  // BM_SETCHECK's state, shown by check and radio buttons
    int setCheckCount = 0;
};

DWORD buttonType(HWND window) { return DWORD(GetWindowLongW(window, GWL_STYLE)) & BS_TYPEMASK; }

bool isCheckBox(HWND window) {
    DWORD type = buttonType(window);
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX;
}

/// A click: an automatic check box toggles, then the parent hears of it.
void clickButton(HWND window, SButtonRecord& record) {
    if (buttonType(window) == BS_AUTOCHECKBOX) {
        record.check = record.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        InvalidateRect(window, nullptr, TRUE);
    }
    notifyParent(window, BN_CLICKED);
}

/// As Win32 documents it: owner-drawn buttons and BS_NOTIFY ones tell a
/// double click; the others take it as a second press.
bool notifiesDoubleClicks(HWND window) {
    return buttonType(window) == BS_OWNERDRAW ||
           (DWORD(GetWindowLongW(window, GWL_STYLE)) & BS_NOTIFY);
}

void setPressed(HWND window, SButtonRecord& record, bool pressed) {
    if (record.pressed == pressed)
        return;
    record.pressed = pressed;
    InvalidateRect(window, nullptr, TRUE);
}

bool pointInClient(HWND window, LPARAM lParam) {
    RECT client;
    GetClientRect(window, &client);
    int x = GET_X_LPARAM(lParam);
    int y = GET_Y_LPARAM(lParam);
    return x >= client.left && x < client.right && y >= client.top && y < client.bottom;
}

void paintButton(HWND window, const SButtonRecord& record) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    if (!dc)
        return;
    RECT client;
    GetClientRect(window, &client);
    bool enabled = IsWindowEnabled(window) != FALSE;
    if (isCheckBox(window) || buttonType(window) == BS_RADIOBUTTON) {
        // A box at the left, marked while checked, then the text.
        controlBrush(window, dc, WM_CTLCOLORBTN, COLOR_BTNFACE);
        FillRect(dc, &client, systemColourBrush(COLOR_BTNFACE));
        int middle = (client.top + client.bottom) / 2;
        RECT box{client.left + 1, middle - 6, client.left + 14, middle + 7};
        FillRect(dc, &box, systemColourBrush(COLOR_WINDOW));
        FrameRect(dc, &box, systemColourBrush(COLOR_BTNSHADOW));
        if (record.check == BST_CHECKED) {
            RECT mark{box.left + 3, box.top + 3, box.right - 3, box.bottom - 3};
            FillRect(dc, &mark, systemColourBrush(COLOR_WINDOWTEXT));
        }
        HGDIOBJ previousFont = selectControlFont(window, dc);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
        RECT text{client.left + 18, client.top, client.right, client.bottom};
        std::wstring caption = controlText(window);
        DrawTextW(dc, caption.c_str(), int(caption.size()), &text, DT_VCENTER | DT_SINGLELINE);
        SelectObject(dc, previousFont);
    } else if (buttonType(window) == BS_OWNERDRAW) {
        DRAWITEMSTRUCT item;
        item.CtlType = ODT_BUTTON;
        item.CtlID = UINT(GetWindowLongPtrW(window, GWLP_ID));
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState = (record.pressed ? ODS_SELECTED : 0) | (enabled ? 0 : ODS_DISABLED) |
                         (GetFocus() == window ? ODS_FOCUS : 0);
        item.hwndItem = window;
        item.hDC = dc;
        item.rcItem = client;
        if (HWND parent = GetParent(window))
            SendMessageW(parent, WM_DRAWITEM, WPARAM(item.CtlID), reinterpret_cast<LPARAM>(&item));
    } else {
        controlBrush(window, dc, WM_CTLCOLORBTN, COLOR_BTNFACE);
        DrawFrameControl(dc, &client, DFC_BUTTON,
                         DFCS_BUTTONPUSH | (record.pressed ? DFCS_PUSHED : 0) |
                             (enabled ? 0 : DFCS_INACTIVE));
        HGDIOBJ previousFont =
            SelectObject(dc, reinterpret_cast<HGDIOBJ>(DefWindowProcW(window, WM_GETFONT, 0, 0)));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
        RECT text = client;
        if (record.pressed)
            text = RECT{text.left + 1, text.top + 1, text.right + 1, text.bottom + 1};
        std::wstring caption = controlText(window);
        DrawTextW(dc, caption.c_str(), int(caption.size()), &text,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        if (previousFont)
            SelectObject(dc, previousFont);
    }
    EndPaint(window, &paint);
}

}  // namespace

LRESULT buttonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (manageControlRecord<SButtonRecord>(window, message, wParam, lParam, result))
        return result;
    auto* record = controlRecord<SButtonRecord>(window);
    if (!record)
        return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
    case WM_LBUTTONDBLCLK:
        if (notifiesDoubleClicks(window)) {
            notifyParent(window, BN_DOUBLECLICKED);
            return 0;
        }
        [[fallthrough]];
    case WM_LBUTTONDOWN:
        SetFocus(window);
        SetCapture(window);
        setPressed(window, *record, true);
        return 0;
    case WM_MOUSEMOVE:
        if (GetCapture() == window)
            setPressed(window, *record, pointInClient(window, lParam));
        return 0;
    case WM_LBUTTONUP:
        if (GetCapture() != window)
            return 0;
        if (record->pressed && pointInClient(window, lParam)) {
            setPressed(window, *record, false);
            ReleaseCapture();
            clickButton(window, *record);
        } else {
            ReleaseCapture();
        }
        return 0;
    case WM_CAPTURECHANGED:
        if (!record->spaceDown)
            setPressed(window, *record, false);
        return 0;
    case WM_KEYDOWN:
        if (int(wParam) == VK_SPACE) {
            record->spaceDown = true;
            setPressed(window, *record, true);
        }
        return 0;
    case WM_KEYUP:
        if (int(wParam) == VK_SPACE && record->spaceDown) {
            record->spaceDown = false;
            setPressed(window, *record, false);
            clickButton(window, *record);
        }
        return 0;
    case WM_KILLFOCUS:
        record->spaceDown = false;
        setPressed(window, *record, false);
        return 0;
    case BM_GETCHECK:
        return record->check;
    case BM_SETCHECK:
        ++record->setCheckCount;
        record->check = LRESULT(wParam);
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case BM_GETSTATE:
        return (record->pressed ? BST_PUSHED : 0) | (GetFocus() == window ? BST_FOCUS : 0);
    case WM_PAINT:
        paintButton(window, *record);
        return 0;
    default:
        return defaultControlProcedure(window, message, wParam, lParam);
    }
}

BOOL DrawFrameControl(HDC dc, RECT* rect, UINT kind, UINT state) {
    if (!dc || !rect || kind != DFC_BUTTON || (state & 0x1F) != DFCS_BUTTONPUSH) {
        setLastErrorCode(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    RECT face = *rect;
    if (FillRect(dc, &face, systemColourBrush(COLOR_BTNFACE)) == 0)
        return FALSE;
    if (state & DFCS_FLAT) {
        FrameRect(dc, &face, systemColourBrush(COLOR_BTNSHADOW));
        return TRUE;
    }
    // Two lines each side: light at the top left and dark at the bottom
    // right for a raised edge, the other way round for a pushed one.
    bool pushed = (state & DFCS_PUSHED) != 0;
    const int outerLight = pushed ? COLOR_3DDKSHADOW : COLOR_BTNHIGHLIGHT;
    const int outerDark = pushed ? COLOR_BTNHIGHLIGHT : COLOR_3DDKSHADOW;
    const int innerLight = pushed ? COLOR_BTNSHADOW : COLOR_3DLIGHT;
    const int innerDark = pushed ? COLOR_3DLIGHT : COLOR_BTNSHADOW;
    RECT edge = face;
    for (int ring = 0; ring < 2 && edge.right - edge.left > 1 && edge.bottom - edge.top > 1;
         ++ring) {
        HBRUSH light = systemColourBrush(ring == 0 ? outerLight : innerLight);
        HBRUSH dark = systemColourBrush(ring == 0 ? outerDark : innerDark);
        RECT top{edge.left, edge.top, edge.right - 1, edge.top + 1};
        RECT left{edge.left, edge.top, edge.left + 1, edge.bottom - 1};
        RECT bottom{edge.left, edge.bottom - 1, edge.right, edge.bottom};
        RECT right{edge.right - 1, edge.top, edge.right, edge.bottom};
        FillRect(dc, &top, light);
        FillRect(dc, &left, light);
        FillRect(dc, &bottom, dark);
        FillRect(dc, &right, dark);
        edge = RECT{edge.left + 1, edge.top + 1, edge.right - 1, edge.bottom - 1};
    }
    return TRUE;
}

namespace test {

int getSetCheckCount(HWND button) {
    std::shared_ptr<SButtonRecord> record = classRecord<SButtonRecord>(button, buttonProcedure);
    return record ? record->setCheckCount : -1;
}

}  // namespace test
}  // namespace win32ui
