// win32ui/edit_control.cpp: the built-in "EDIT" class: a text buffer with an
// insertion point at which WM_CHAR types and WM_PASTE inserts the stand-in
// clipboard's text, EN_CHANGE after each change, ES_READONLY
// (EM_SETREADONLY), ES_PASSWORD masking (EM_SETPASSWORDCHAR) and
// ES_MULTILINE, whose line breaks are CR LF. The insertion point moves to the
// end of a new text.
#include <algorithm>

#include "control_support.h"

namespace win32ui {
namespace {

struct SEditRecord {
    size_t caret = 0;
    wchar_t passwordChar = 0;
};

DWORD styleOf(HWND window) { return DWORD(GetWindowLongW(window, GWL_STYLE)); }
bool isMultiline(HWND window) { return styleOf(window) & ES_MULTILINE; }

void storeText(HWND window, SEditRecord& record, const std::wstring& text) {
    DefWindowProcW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    record.caret = std::min(record.caret, text.size());
    InvalidateRect(window, nullptr, TRUE);
}

/// Types or pastes `text` at the insertion point; a single-line control
/// keeps only what comes before the first line break.
void insertText(HWND window, SEditRecord& record, std::wstring text) {
    if (styleOf(window) & ES_READONLY)
        return;
    if (!isMultiline(window))
        text = text.substr(0, text.find_first_of(L"\r\n"));
    if (text.empty())
        return;
    std::wstring current = controlText(window);
    size_t at = std::min(record.caret, current.size());
    current.insert(at, text);
    record.caret = at + text.size();
    storeText(window, record, current);
    notifyParent(window, EN_CHANGE);
}

/// Removes the character before (`backwards`) or after the insertion point;
/// CR LF goes as one.
void deleteCharacter(HWND window, SEditRecord& record, bool backwards) {
    if (styleOf(window) & ES_READONLY)
        return;
    std::wstring current = controlText(window);
    size_t at = std::min(record.caret, current.size());
    size_t from = at;
    size_t to = at;
    if (backwards) {
        if (at == 0)
            return;
        from = (at >= 2 && current.compare(at - 2, 2, L"\r\n") == 0) ? at - 2 : at - 1;
    } else {
        if (at >= current.size())
            return;
        to = current.compare(at, 2, L"\r\n") == 0 ? at + 2 : at + 1;
    }
    current.erase(from, to - from);
    record.caret = from;
    storeText(window, record, current);
    notifyParent(window, EN_CHANGE);
}

void moveCaret(HWND window, SEditRecord& record, bool forward) {
    std::wstring current = controlText(window);
    size_t at = std::min(record.caret, current.size());
    if (forward && at < current.size())
        at += current.compare(at, 2, L"\r\n") == 0 ? 2 : 1;
    else if (!forward && at > 0)
        at -= (at >= 2 && current.compare(at - 2, 2, L"\r\n") == 0) ? 2 : 1;
    record.caret = at;
    InvalidateRect(window, nullptr, TRUE);
}

void onCharacter(HWND window, SEditRecord& record, wchar_t character) {
    switch (character) {
    case 0x08:
        deleteCharacter(window, record, true);
        return;
    case 0x16:  // Ctrl+V
        SendMessageW(window, WM_PASTE, 0, 0);
        return;
    case L'\r':
        insertText(window, record, L"\r\n");
        return;
    case L'\t':
        if (isMultiline(window))
            insertText(window, record, L"\t");
        return;
    default:
        if (character >= 0x20)
            insertText(window, record, std::wstring(1, character));
        return;
    }
}

void paintEdit(HWND window, const SEditRecord& record) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    if (!dc)
        return;
    bool enabled = IsWindowEnabled(window) != FALSE;
    bool readOnly = styleOf(window) & ES_READONLY;
    // Win32 colours read-only and disabled edits as static text.
    HBRUSH brush =
        controlBrush(window, dc, (readOnly || !enabled) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT,
                     readOnly || !enabled ? COLOR_BTNFACE : COLOR_WINDOW);
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, brush);
    if (!enabled)
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    HGDIOBJ previousFont =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(DefWindowProcW(window, WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
    std::wstring text = controlText(window);
    if (record.passwordChar && !isMultiline(window))
        text.assign(text.size(), record.passwordChar);
    RECT area{client.left + 1, client.top + 1, client.right - 1, client.bottom - 1};
    UINT format = DT_LEFT | DT_NOPREFIX | (isMultiline(window) ? DT_WORDBREAK : DT_SINGLELINE);
    DrawTextW(dc, text.c_str(), int(text.size()), &area, format);
    if (GetFocus() == window && !isMultiline(window)) {
        SIZE before;
        GetTextExtentPoint32W(dc, text.c_str(), int(std::min(record.caret, text.size())), &before);
        RECT caret{area.left + before.cx, area.top, area.left + before.cx + 1, area.bottom};
        FillRect(dc, &caret, systemColourBrush(COLOR_WINDOWTEXT));
    }
    if (previousFont)
        SelectObject(dc, previousFont);
    EndPaint(window, &paint);
    paintClientEdge(window);
}

}  // namespace

LRESULT editProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (manageControlRecord<SEditRecord>(window, message, wParam, lParam, result)) {
        if (message == WM_NCCREATE && (styleOf(window) & ES_PASSWORD) && !isMultiline(window))
            controlRecord<SEditRecord>(window)->passwordChar = L'*';
        return result;
    }
    auto* record = controlRecord<SEditRecord>(window);
    if (!record)
        return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
    case WM_SETTEXT: {
        result = DefWindowProcW(window, message, wParam, lParam);
        record->caret = controlText(window).size();
        InvalidateRect(window, nullptr, TRUE);
        // As Win32 documents: a multi-line edit does not tell WM_SETTEXT.
        if (!isMultiline(window))
            notifyParent(window, EN_CHANGE);
        return result;
    }
    case WM_CHAR:
        onCharacter(window, *record, wchar_t(wParam));
        return 0;
    case WM_KEYDOWN:
        if (int(wParam) == VK_LEFT || int(wParam) == VK_RIGHT)
            moveCaret(window, *record, int(wParam) == VK_RIGHT);
        else if (int(wParam) == VK_DELETE)
            deleteCharacter(window, *record, false);
        return 0;
    case WM_PASTE: {
        std::wstring text;
        {
            std::lock_guard<std::recursive_mutex> locked(state().lock);
            text = state().clipboardText;
        }
        insertText(window, *record, text);
        return 0;
    }
    case EM_SETREADONLY: {
        DWORD style = styleOf(window);
        SetWindowLongW(window, GWL_STYLE,
                       LONG(wParam ? (style | ES_READONLY) : (style & ~ES_READONLY)));
        InvalidateRect(window, nullptr, TRUE);
        return TRUE;
    }
    case EM_SETPASSWORDCHAR: {
        if (isMultiline(window))
            return 0;
        record->passwordChar = wchar_t(wParam);
        DWORD style = styleOf(window);
        SetWindowLongW(window, GWL_STYLE,
                       LONG(wParam ? (style | ES_PASSWORD) : (style & ~ES_PASSWORD)));
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    }
    case EM_GETPASSWORDCHAR:
        return LRESULT(record->passwordChar);
    case EM_GETSEL:
        if (wParam)
            *reinterpret_cast<DWORD*>(wParam) = DWORD(record->caret);
        if (lParam)
            *reinterpret_cast<DWORD*>(lParam) = DWORD(record->caret);
        return LRESULT(MAKELPARAM(int(record->caret), int(record->caret)));
    case EM_SETSEL: {
        size_t length = controlText(window).size();
        record->caret = lParam < 0 ? length : std::min(size_t(lParam), length);
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    }
    case WM_LBUTTONDOWN:
        SetFocus(window);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_PAINT:
        paintEdit(window, *record);
        return 0;
    default:
        return defaultControlProcedure(window, message, wParam, lParam);
    }
}

}  // namespace win32ui
