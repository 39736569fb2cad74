// win32ui/static_control.cpp: the built-in "STATIC" class as a text label:
// SS_LEFT, SS_CENTER and SS_RIGHT wrap at words, SS_LEFTNOWORDWRAP does not;
// SS_NOPREFIX shows ampersands; SS_NOTIFY reports clicks.
#include "control_support.h"

namespace win32ui {
namespace {

// Empty because a label keeps no state of its own: text, font and style are read from the window
// at each paint. manageControlRecord still needs a type to work with.
struct SStaticRecord {};

UINT textFormat(DWORD style) {
    UINT format = (style & SS_NOPREFIX) ? DT_NOPREFIX : 0;
    // The alignment is a number within the masked bits, not a set of flags, so it is compared
    // whole. Types not listed are drawn as left-aligned, wrapped text.
    switch (style & SS_TYPEMASK) {
    case SS_CENTER:
        return format | DT_CENTER | DT_WORDBREAK;
    case SS_RIGHT:
        return format | DT_RIGHT | DT_WORDBREAK;
    case SS_LEFTNOWORDWRAP:
        return format | DT_LEFT;
    default:
        return format | DT_LEFT | DT_WORDBREAK;
    }
}

void paintStatic(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    if (!dc)
        return;
    RECT client;
    GetClientRect(window, &client);
    bool enabled = IsWindowEnabled(window) != FALSE;
    if (!enabled)
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    // The parent's WM_CTLCOLORSTATIC may set the text colour on this DC.
    FillRect(dc, &client, controlBrush(window, dc, WM_CTLCOLORSTATIC, COLOR_BTNFACE));
    // The font is asked of DefWindowProcW directly. The previous one is put back before EndPaint,
    // so the DC does not keep the window's font selected.
    HGDIOBJ previousFont =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(DefWindowProcW(window, WM_GETFONT, 0, 0)));
    // Without this the text would be drawn on boxes of the DC's background colour, over the brush
    // the parent may have chosen.
    SetBkMode(dc, TRANSPARENT);
    std::wstring text = controlText(window);
    DrawTextW(dc, text.c_str(), int(text.size()), &client,
              textFormat(DWORD(GetWindowLongW(window, GWL_STYLE))));
    if (previousFont)
        SelectObject(dc, previousFont);
    EndPaint(window, &paint);
}

bool notifies(HWND window) { return DWORD(GetWindowLongW(window, GWL_STYLE)) & SS_NOTIFY; }

}  // namespace

LRESULT staticProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // Must come first: when it returns true the message is finished and `result` is the answer.
    if (manageControlRecord<SStaticRecord>(window, message, wParam, lParam, result))
        return result;
    switch (message) {
    case WM_LBUTTONDOWN:
        // Without SS_NOTIFY the click is still consumed, but the parent hears nothing.
        if (notifies(window))
            notifyParent(window, STN_CLICKED);
        return 0;
    case WM_LBUTTONDBLCLK:
        if (notifies(window))
            notifyParent(window, STN_DBLCLK);
        return 0;
    case WM_PAINT:
        paintStatic(window);
        return 0;
    default:
        return defaultControlProcedure(window, message, wParam, lParam);
    }
}

}  // namespace win32ui
