// win32ui_value_controls.h: the scroll bars of any window and the controls
// that hold a choice or a value: "COMBOBOX", "msctls_progress32",
// "msctls_trackbar32" and "SysDateTimePick32". The classes exist from the
// start, as Win32's system classes do. Each control keeps its state,
// answers the messages below as Win32 documents them and tells its parent
// (WM_COMMAND, WM_NOTIFY, WM_HSCROLL/WM_VSCROLL); the test functions at the
// end play the user's part. Main thread, like every window call.
#pragma once

#include <string>

#include "win32ui.h"

namespace win32ui {

// Scroll bars.
struct SCROLLINFO {
    UINT cbSize = sizeof(SCROLLINFO);
    UINT fMask = 0;
    int nMin = 0;
    int nMax = 0;
    UINT nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
};
constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr int SB_CTL = 2;
constexpr int SB_BOTH = 3;
constexpr UINT SIF_RANGE = 0x0001;
constexpr UINT SIF_PAGE = 0x0002;
constexpr UINT SIF_POS = 0x0004;
constexpr UINT SIF_DISABLENOSCROLL = 0x0008;
constexpr UINT SIF_TRACKPOS = 0x0010;
constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;
// WM_HSCROLL/WM_VSCROLL codes (LOWORD of wParam).
constexpr int SB_LINEUP = 0;
constexpr int SB_LINELEFT = 0;
constexpr int SB_LINEDOWN = 1;
constexpr int SB_LINERIGHT = 1;
constexpr int SB_PAGEUP = 2;
constexpr int SB_PAGELEFT = 2;
constexpr int SB_PAGEDOWN = 3;
constexpr int SB_PAGERIGHT = 3;
constexpr int SB_THUMBPOSITION = 4;
constexpr int SB_THUMBTRACK = 5;
constexpr int SB_TOP = 6;
constexpr int SB_LEFT = 6;
constexpr int SB_BOTTOM = 7;
constexpr int SB_RIGHT = 7;
constexpr int SB_ENDSCROLL = 8;

/// Sets or clears WS_HSCROLL/WS_VSCROLL, which takes SM_CYHSCROLL or
/// SM_CXVSCROLL from the client area; no WM_SIZE is sent.
WIN32UI_EXPORT BOOL ShowScrollBar(HWND window, int bar, BOOL show);
/// Range, page and position as `fMask` selects; the page is limited to the
/// range and the position to [nMin, nMax - nPage + 1]. Answers the position.
WIN32UI_EXPORT int SetScrollInfo(HWND window, int bar, const SCROLLINFO* info, BOOL redraw);
WIN32UI_EXPORT BOOL GetScrollInfo(HWND window, int bar, SCROLLINFO* info);
/// Answers the previous position.
WIN32UI_EXPORT int SetScrollPos(HWND window, int bar, int position, BOOL redraw);
WIN32UI_EXPORT int GetScrollPos(HWND window, int bar);

// "COMBOBOX".
inline const LPCWSTR WC_COMBOBOXW = L"COMBOBOX";
constexpr DWORD CBS_SIMPLE = 0x0001;
constexpr DWORD CBS_DROPDOWN = 0x0002;
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
constexpr UINT CB_ADDSTRING = 0x0143;
constexpr UINT CB_DELETESTRING = 0x0144;
constexpr UINT CB_GETCOUNT = 0x0146;
constexpr UINT CB_GETCURSEL = 0x0147;
constexpr UINT CB_GETLBTEXT = 0x0148;
constexpr UINT CB_GETLBTEXTLEN = 0x0149;
constexpr UINT CB_INSERTSTRING = 0x014A;
constexpr UINT CB_RESETCONTENT = 0x014B;
constexpr UINT CB_SETCURSEL = 0x014E;
constexpr LRESULT CB_ERR = -1;
constexpr UINT CBN_SELCHANGE = 1;
constexpr UINT CBN_EDITCHANGE = 5;

// "msctls_progress32".
inline const LPCWSTR PROGRESS_CLASSW = L"msctls_progress32";
constexpr DWORD WS_EX_COMPOSITED = 0x02000000;
constexpr UINT PBM_SETRANGE = WM_USER + 1;
constexpr UINT PBM_SETPOS = WM_USER + 2;
constexpr UINT PBM_GETRANGE = WM_USER + 7;
constexpr UINT PBM_GETPOS = WM_USER + 8;

// "msctls_trackbar32".
inline const LPCWSTR TRACKBAR_CLASSW = L"msctls_trackbar32";
constexpr DWORD TBS_AUTOTICKS = 0x0001;
constexpr DWORD TBS_VERT = 0x0002;
constexpr UINT TBM_GETPOS = WM_USER;
constexpr UINT TBM_GETRANGEMIN = WM_USER + 1;
constexpr UINT TBM_GETRANGEMAX = WM_USER + 2;
constexpr UINT TBM_SETPOS = WM_USER + 5;
constexpr UINT TBM_SETRANGEMIN = WM_USER + 7;
constexpr UINT TBM_SETRANGEMAX = WM_USER + 8;
constexpr UINT TBM_SETTICFREQ = WM_USER + 20;
constexpr int TB_LINEUP = 0;
constexpr int TB_LINEDOWN = 1;
constexpr int TB_PAGEUP = 2;
constexpr int TB_PAGEDOWN = 3;
constexpr int TB_THUMBPOSITION = 4;
constexpr int TB_THUMBTRACK = 5;
constexpr int TB_ENDTRACK = 8;

// "SysDateTimePick32".
inline const LPCWSTR DATETIMEPICK_CLASSW = L"SysDateTimePick32";
struct SYSTEMTIME {
    WORD wYear = 0;
    WORD wMonth = 0;
    WORD wDayOfWeek = 0;
    WORD wDay = 0;
    WORD wHour = 0;
    WORD wMinute = 0;
    WORD wSecond = 0;
    WORD wMilliseconds = 0;
};
struct NMDATETIMECHANGE {
    NMHDR nmhdr;
    DWORD dwFlags = 0;
    SYSTEMTIME st;
};
constexpr DWORD DTS_SHORTDATEFORMAT = 0x0000;
constexpr DWORD DTS_SHOWNONE = 0x0002;
constexpr DWORD DTS_TIMEFORMAT = 0x0009;
constexpr UINT DTM_GETSYSTEMTIME = 0x1001;
constexpr UINT DTM_SETSYSTEMTIME = 0x1002;
constexpr UINT DTM_SETFORMATW = 0x1032;
constexpr LRESULT GDT_ERROR = -1;
constexpr WPARAM GDT_VALID = 0;
constexpr WPARAM GDT_NONE = 1;
constexpr UINT DTN_DROPDOWN = UINT(-754);
constexpr UINT DTN_DATETIMECHANGE = UINT(-759);

namespace test {

/// A bar click (SB_LINE*, SB_PAGE*): WM_HSCROLL or WM_VSCROLL with `code`
/// and a null scroll-bar handle to the window, then SB_ENDSCROLL.
WIN32UI_EXPORT void clickScrollBar(HWND window, int bar, int code);
/// A thumb drag to `position` (limited as SetScrollInfo limits it): the
/// track position is set, SB_THUMBTRACK and SB_THUMBPOSITION carry it, then
/// SB_ENDSCROLL.
WIN32UI_EXPORT void dragScrollThumb(HWND window, int bar, int position);

/// The user picks item `index` of a combo box's list: selection and text
/// change, the parent gets CBN_SELCHANGE. False for no combo box or no such
/// item.
WIN32UI_EXPORT bool chooseComboBoxItem(HWND comboBox, int index);
/// The user types `text` into an editable combo box (CBS_SIMPLE or
/// CBS_DROPDOWN): the text changes, the parent gets CBN_EDITCHANGE. False for
/// a drop-down list.
WIN32UI_EXPORT bool typeComboBoxText(HWND comboBox, const std::wstring& text);
/// The height the closed combo box shows (the window is taller by its list).
WIN32UI_EXPORT int getComboBoxVisibleHeight(HWND comboBox);

struct SProgressState {
    int minimum = 0;
    int maximum = 100;
    int position = 0;
};
WIN32UI_EXPORT bool getProgressState(HWND progress, SProgressState* state);

struct STrackbarState {
    int minimum = 0;
    int maximum = 100;
    int position = 0;
    int tickFrequency = 1;
    bool vertical = false;  // TBS_VERT as last read: at creation and SWP_FRAMECHANGED
};
WIN32UI_EXPORT bool getTrackbarState(HWND trackbar, STrackbarState* state);
/// The user drags the thumb to `position` (limited to the range): the parent
/// gets WM_HSCROLL (WM_VSCROLL when vertical) with TB_THUMBPOSITION, then
/// TB_ENDTRACK.
WIN32UI_EXPORT bool moveTrackbar(HWND trackbar, int position);

struct SDateTimePickerState {
    SYSTEMTIME time;
    bool none = false;          // GDT_NONE: no date shown
    bool customFormat = false;  // a DTM_SETFORMATW text is in use
    std::wstring format;
};
WIN32UI_EXPORT bool getDateTimePickerState(HWND picker, SDateTimePickerState* state);
/// The user edits the picker to `time` (or clears it, `none`): the parent
/// gets WM_NOTIFY with DTN_DATETIMECHANGE.
WIN32UI_EXPORT bool changeDateTimePicker(HWND picker, const SYSTEMTIME& time, bool none = false);

}  // namespace test
}  // namespace win32ui
