// win32ui_tab_control.h: the tab control "SysTabControl32": tab texts, the
// current tab, TCN_SELCHANGING/TCN_SELCHANGE on a click, and the display
// area inside a tab band of fixed height. Registered by InitCommonControlsEx
// with ICC_TAB_CLASSES.
#pragma once

#include <string>
#include <vector>

#include "win32ui.h"

namespace win32ui {

struct TCITEMW {
    UINT mask = 0;
    DWORD dwState = 0;
    DWORD dwStateMask = 0;
    LPWSTR pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    LPARAM lParam = 0;
};
struct TCITEMA {
    UINT mask = 0;
    DWORD dwState = 0;
    DWORD dwStateMask = 0;
    char* pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    LPARAM lParam = 0;
};

inline const LPCWSTR WC_TABCONTROLW = L"SysTabControl32";
constexpr UINT TCIF_TEXT = 0x0001;
constexpr UINT TCM_FIRST = 0x1300;
constexpr UINT TCM_GETITEMCOUNT = TCM_FIRST + 4;
constexpr UINT TCM_SETITEMA = TCM_FIRST + 6;
constexpr UINT TCM_INSERTITEMA = TCM_FIRST + 7;
constexpr UINT TCM_DELETEITEM = TCM_FIRST + 8;
constexpr UINT TCM_DELETEALLITEMS = TCM_FIRST + 9;
constexpr UINT TCM_GETCURSEL = TCM_FIRST + 11;
constexpr UINT TCM_SETCURSEL = TCM_FIRST + 12;
constexpr UINT TCM_ADJUSTRECT = TCM_FIRST + 40;
constexpr UINT TCM_SETITEMW = TCM_FIRST + 61;
constexpr UINT TCM_INSERTITEMW = TCM_FIRST + 62;
constexpr UINT TCN_SELCHANGE = UINT(-551);
constexpr UINT TCN_SELCHANGING = UINT(-552);

/// The tab band: each tab is this wide and high, side by side from the left;
/// the display area is inset by the border on the other three sides.
constexpr int kTabWidth = 80;
constexpr int kTabHeight = 22;
constexpr int kTabBorder = 2;

namespace test {

/// A tab control's tab texts, its current tab, and every TCM_ message it
/// received, oldest first. False for a window that is no tab control.
struct STabControlState {
    std::vector<std::wstring> tabs;
    int current = -1;
    std::vector<UINT> messages;
};
WIN32UI_EXPORT bool getTabControlState(HWND tabControl, STabControlState* state);

}  // namespace test
}  // namespace win32ui
