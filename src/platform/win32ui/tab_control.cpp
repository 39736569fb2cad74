// win32ui/tab_control.cpp: the tab control "SysTabControl32": it keeps the
// tab texts and the current tab; a click on another tab asks the parent
// (TCN_SELCHANGING) and announces the change (TCN_SELCHANGE). Painted as a
// row of boxed texts above the display area.
#include <algorithm>

#include "control_support.h"
#include "win32ui_tab_control.h"

namespace win32ui {
namespace {

// Gives shared ownership of the window's record, or null if the window has none. Callers keep the
// pointer in a local, so the record outlives anything the parent does while it is being notified.
std::shared_ptr<test::STabControlState> tabControlOf(HWND window) {
    return classRecord<test::STabControlState>(window, tabControlProcedure);
}

// Keeps the current tab on the same text, not the same number: with A, B, C and B current at 1,
// inserting at 1 moves current to 2. An index past the end appends, so 99 with three tabs becomes
// 3. Returns the index used, or -1 for a negative one.
int insertTabItem(test::STabControlState& tabs, int index, const std::wstring& text) {
    if (index < 0)
        return -1;
    index = std::min(index, int(tabs.tabs.size()));
    tabs.tabs.insert(tabs.tabs.begin() + index, text);
    // The size is tested after the insertion, so 1 means the list was empty. If tabs exist but
    // none is current, current stays -1.
    if (tabs.current == -1 && tabs.tabs.size() == 1)
        tabs.current = 0;  // the first tab inserted becomes current
    else if (tabs.current >= index)
        ++tabs.current;
    return index;
}

// Removing a tab before the current one lowers current by one, so the same text stays current.
// Removing the current tab leaves none current; no neighbour is chosen and the parent isn't
// notified.
bool deleteTabItem(test::STabControlState& tabs, int index) {
    if (index < 0 || size_t(index) >= tabs.tabs.size())
        return false;
    tabs.tabs.erase(tabs.tabs.begin() + index);
    if (tabs.current == index)
        tabs.current = -1;
    else if (tabs.current > index)
        --tabs.current;
    return true;
}

/// FALSE: the window rectangle becomes the display area; TRUE: back.
void adjustTabRect(BOOL larger, RECT* rect) {
    // With sign 1 the top moves down by the tab row plus the border and the other sides move in by
    // the border. With -1 each step is reversed, so applying both directions gives back the
    // original rectangle.
    int sign = larger ? -1 : 1;
    rect->left += sign * kTabBorder;
    rect->right -= sign * kTabBorder;
    rect->top += sign * (kTabHeight + kTabBorder);
    rect->bottom -= sign * kTabBorder;
}

void clickTabAt(HWND window, test::STabControlState& tabs, POINT point) {
    // A negative x must be refused before the division below: integer division rounds towards
    // zero, so a point just left of the control would otherwise count as tab 0.
    if (point.y < 0 || point.y >= kTabHeight || point.x < 0)
        return;
    int index = point.x / kTabWidth;
    if (size_t(index) >= tabs.tabs.size() || index == tabs.current)
        return;
    NMHDR header;
    // A nonzero answer is a refusal. During this call the old tab is still current.
    if (notifyParent(window, TCN_SELCHANGING, &header))
        return;  // the parent keeps the current tab
    // Set before TCN_SELCHANGE is sent, so a parent that asks for TCM_GETCURSEL in its handler
    // gets the new tab.
    tabs.current = index;
    InvalidateRect(window, nullptr, TRUE);
    notifyParent(window, TCN_SELCHANGE, &header);
}

void paintTabControl(HWND window, const test::STabControlState& tabs) {
    PAINTSTRUCT paintState;
    HDC dc = BeginPaint(window, &paintState);
    if (!dc)
        return;
    RECT client;
    GetClientRect(window, &client);
    // A system colour index plus one, cast to HBRUSH, is the Win32 form for a system colour brush;
    // there is no object to delete.
    FillRect(dc, &client, reinterpret_cast<HBRUSH>(uintptr_t(COLOR_BTNFACE + 1)));
    HBRUSH frame = CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW));
    RECT body{0, kTabHeight, client.right, client.bottom};
    FrameRect(dc, &body, frame);
    HGDIOBJ oldFont = selectControlFont(window, dc);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    for (size_t i = 0; i < tabs.tabs.size(); ++i) {
        int left = int(i) * kTabWidth;
        // The current tab starts two pixels higher than the others. The bottom reaches one pixel
        // past the tab row, so the tab's lower frame line falls on the top line of the body's
        // frame instead of doubling it.
        RECT tab{left, int(i) == tabs.current ? 0 : 2, left + kTabWidth, kTabHeight + 1};
        if (int(i) == tabs.current)
            FillRect(dc, &tab, reinterpret_cast<HBRUSH>(uintptr_t(COLOR_WINDOW + 1)));
        FrameRect(dc, &tab, frame);
        RECT text{left + 4, tab.top, left + kTabWidth - 4, kTabHeight};
        DrawTextW(dc, tabs.tabs[i].c_str(), int(tabs.tabs[i].size()), &text,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    // The old font goes back and the frame brush is deleted before EndPaint gives up the device
    // context.
    SelectObject(dc, oldFont);
    DeleteObject(frame);
    EndPaint(window, &paintState);
}

}  // namespace

LRESULT tabControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // Record management sees each message first. When it returns true, its result is final and the
    // switch below isn't reached.
    if (manageControlRecord<test::STabControlState>(window, message, wParam, lParam, result))
        return result;
    std::shared_ptr<test::STabControlState> tabs = tabControlOf(window);
    if (!tabs)
        return DefWindowProcW(window, message, wParam, lParam);
    // Messages of the tab control's range are logged before they are handled, so the log also
    // holds those that are then rejected or passed to DefWindowProcW.
    if (message >= TCM_FIRST && message < TCM_FIRST + 0x100)
        tabs->messages.push_back(message);
    switch (message) {
    case TCM_GETITEMCOUNT:
        return LRESULT(tabs->tabs.size());
    case TCM_INSERTITEMW: {
        const auto* item = reinterpret_cast<const TCITEMW*>(lParam);
        // A null item is refused with -1. An item without TCIF_TEXT, or with a null text pointer,
        // still adds a tab, with an empty text.
        if (!item)
            return -1;
        InvalidateRect(window, nullptr, TRUE);
        return insertTabItem(*tabs, int(wParam),
                             (item->mask & TCIF_TEXT) && item->pszText ? item->pszText : L"");
    }
    case TCM_INSERTITEMA: {
        const auto* item = reinterpret_cast<const TCITEMA*>(lParam);
        if (!item)
            return -1;
        InvalidateRect(window, nullptr, TRUE);
        return insertTabItem(
            *tabs, int(wParam),
            wideFromCodePage((item->mask & TCIF_TEXT) && item->pszText ? item->pszText : ""));
    }
    case TCM_SETITEMW:
    case TCM_SETITEMA: {
        if (int(wParam) < 0 || wParam >= tabs->tabs.size() || !lParam)
            return FALSE;
        // TCITEMA and TCITEMW differ only in the character type of the text pointer, so the mask
        // can be read through either. The text itself must be read through the type that matches
        // the message.
        const auto* wide = reinterpret_cast<const TCITEMW*>(lParam);
        if (wide->mask & TCIF_TEXT) {
            if (message == TCM_SETITEMW)
                tabs->tabs[wParam] = wide->pszText ? wide->pszText : L"";
            else {
                const auto* narrow = reinterpret_cast<const TCITEMA*>(lParam);
                tabs->tabs[wParam] = wideFromCodePage(narrow->pszText ? narrow->pszText : "");
            }
        }
        InvalidateRect(window, nullptr, TRUE);
        return TRUE;
    }
    case TCM_DELETEITEM:
        InvalidateRect(window, nullptr, TRUE);
        return deleteTabItem(*tabs, int(wParam)) ? TRUE : FALSE;
    case TCM_DELETEALLITEMS:
        tabs->tabs.clear();
        tabs->current = -1;
        InvalidateRect(window, nullptr, TRUE);
        return TRUE;
    case TCM_GETCURSEL:
        return tabs->current;
    case TCM_SETCURSEL: {
        int previous = tabs->current;
        int index = int(wParam);
        // Too high an index returns -1 and changes nothing, while a negative one clears the
        // selection. With three tabs and 0 current, 2 returns 0 and selects the last tab; 3
        // returns -1. The parent isn't notified in either case.
        if (index >= int(tabs->tabs.size()))
            return -1;
        tabs->current = index < 0 ? -1 : index;
        InvalidateRect(window, nullptr, TRUE);
        return previous;
    }
    case TCM_ADJUSTRECT:
        if (lParam)
            adjustTabRect(BOOL(wParam), reinterpret_cast<RECT*>(lParam));
        return 0;
    case WM_LBUTTONDOWN:
        clickTabAt(window, *tabs, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_ERASEBKGND:
        // Reports the background as erased, because paintTabControl fills the whole client area
        // itself.
        return 1;
    case WM_PAINT:
        paintTabControl(window, *tabs);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

namespace test {

// Copies the whole record, message log included, so the caller's copy doesn't follow later
// changes. On failure the output is left as it was.
bool getTabControlState(HWND tabControl, STabControlState* state) {
    std::shared_ptr<STabControlState> tabs = tabControlOf(tabControl);
    if (!tabs || !state || !IsWindow(tabControl))
        return false;
    *state = *tabs;
    return true;
}

}  // namespace test
}  // namespace win32ui
