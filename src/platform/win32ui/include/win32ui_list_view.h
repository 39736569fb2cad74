// win32ui_list_view.h: the list-view control "SysListView32" in report mode
// with owner data (texts and images asked of the parent), its header count,
// and image lists of icon handles. README.md beside the stand-in says what
// each message does here; win32ui_test.h's companions below read the state.
#pragma once

#include <string>
#include <vector>

#include "win32ui.h"

namespace win32ui {

struct SImageListHandle;
using HIMAGELIST = SImageListHandle*;

struct LVCOLUMNW {
    UINT mask = 0;
    int fmt = 0;
    int cx = 0;
    LPWSTR pszText = nullptr;
    int cchTextMax = 0;
    int iSubItem = 0;
    int iImage = 0;
    int iOrder = 0;
};
struct LVCOLUMNA {
    UINT mask = 0;
    int fmt = 0;
    int cx = 0;
    char* pszText = nullptr;
    int cchTextMax = 0;
    int iSubItem = 0;
    int iImage = 0;
    int iOrder = 0;
};
struct LVITEMW {
    UINT mask = 0;
    int iItem = 0;
    int iSubItem = 0;
    UINT state = 0;
    UINT stateMask = 0;
    LPWSTR pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    LPARAM lParam = 0;
    int iIndent = 0;
};
struct LVITEMA {
    UINT mask = 0;
    int iItem = 0;
    int iSubItem = 0;
    UINT state = 0;
    UINT stateMask = 0;
    char* pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    LPARAM lParam = 0;
    int iIndent = 0;
};
struct NMLISTVIEW {
    NMHDR hdr;
    int iItem = 0;
    int iSubItem = 0;
    UINT uNewState = 0;
    UINT uOldState = 0;
    UINT uChanged = 0;
    POINT ptAction;
    LPARAM lParam = 0;
};
struct NMLVDISPINFOW {
    NMHDR hdr;
    LVITEMW item;
};
struct NMLVDISPINFOA {
    NMHDR hdr;
    LVITEMA item;
};
struct NMLVODSTATECHANGE {
    NMHDR hdr;
    int iFrom = 0;
    int iTo = 0;
    UINT uNewState = 0;
    UINT uOldState = 0;
};
struct LVHITTESTINFO {
    POINT pt;
    UINT flags = 0;
    int iItem = 0;
    int iSubItem = 0;
};

inline const LPCWSTR WC_LISTVIEWW = L"SysListView32";
/// The list view's header, a hidden child that answers HDM_GETITEMCOUNT.
inline const LPCWSTR WC_HEADERW = L"SysHeader32";
constexpr DWORD ICC_LISTVIEW_CLASSES = 0x00000001;

// Styles.
constexpr DWORD LVS_REPORT = 0x0001;
constexpr DWORD LVS_SHOWSELALWAYS = 0x0008;
constexpr DWORD LVS_SHAREIMAGELISTS = 0x0040;
constexpr DWORD LVS_OWNERDATA = 0x1000;
constexpr DWORD LVS_NOSORTHEADER = 0x8000;
constexpr DWORD LVS_EX_CHECKBOXES = 0x0004;
constexpr DWORD LVS_EX_FULLROWSELECT = 0x0020;

// Messages.
constexpr UINT LVM_FIRST = 0x1000;
constexpr UINT LVM_GETBKCOLOR = LVM_FIRST + 0;
constexpr UINT LVM_SETBKCOLOR = LVM_FIRST + 1;
constexpr UINT LVM_GETIMAGELIST = LVM_FIRST + 2;
constexpr UINT LVM_SETIMAGELIST = LVM_FIRST + 3;
constexpr UINT LVM_GETITEMCOUNT = LVM_FIRST + 4;
constexpr UINT LVM_INSERTITEMA = LVM_FIRST + 7;
constexpr UINT LVM_DELETEITEM = LVM_FIRST + 8;
constexpr UINT LVM_DELETEALLITEMS = LVM_FIRST + 9;
constexpr UINT LVM_SETCALLBACKMASK = LVM_FIRST + 11;
constexpr UINT LVM_GETSTRINGWIDTHA = LVM_FIRST + 17;
constexpr UINT LVM_HITTEST = LVM_FIRST + 18;
constexpr UINT LVM_ENSUREVISIBLE = LVM_FIRST + 19;
constexpr UINT LVM_SETCOLUMNA = LVM_FIRST + 26;
constexpr UINT LVM_INSERTCOLUMNA = LVM_FIRST + 27;
constexpr UINT LVM_DELETECOLUMN = LVM_FIRST + 28;
constexpr UINT LVM_GETCOLUMNWIDTH = LVM_FIRST + 29;
constexpr UINT LVM_SETCOLUMNWIDTH = LVM_FIRST + 30;
constexpr UINT LVM_GETHEADER = LVM_FIRST + 31;
constexpr UINT LVM_GETTEXTBKCOLOR = LVM_FIRST + 37;
constexpr UINT LVM_SETTEXTBKCOLOR = LVM_FIRST + 38;
constexpr UINT LVM_UPDATE = LVM_FIRST + 42;
constexpr UINT LVM_SETITEMSTATE = LVM_FIRST + 43;
constexpr UINT LVM_GETITEMSTATE = LVM_FIRST + 44;
constexpr UINT LVM_SETITEMCOUNT = LVM_FIRST + 47;
constexpr UINT LVM_SETEXTENDEDLISTVIEWSTYLE = LVM_FIRST + 54;
constexpr UINT LVM_GETEXTENDEDLISTVIEWSTYLE = LVM_FIRST + 55;
constexpr UINT LVM_APPROXIMATEVIEWRECT = LVM_FIRST + 64;
constexpr UINT LVM_GETITEMW = LVM_FIRST + 75;
constexpr UINT LVM_SETITEMW = LVM_FIRST + 76;
constexpr UINT LVM_INSERTITEMW = LVM_FIRST + 77;
constexpr UINT LVM_GETSTRINGWIDTHW = LVM_FIRST + 87;
constexpr UINT LVM_SETCOLUMNW = LVM_FIRST + 96;
constexpr UINT LVM_INSERTCOLUMNW = LVM_FIRST + 97;
constexpr UINT LVM_GETITEMTEXTW = LVM_FIRST + 115;
constexpr UINT LVM_SETITEMTEXTW = LVM_FIRST + 116;
constexpr UINT HDM_GETITEMCOUNT = 0x1200;

// Masks and flags.
constexpr UINT LVCF_FMT = 0x0001;
constexpr UINT LVCF_WIDTH = 0x0002;
constexpr UINT LVCF_TEXT = 0x0004;
constexpr UINT LVCF_SUBITEM = 0x0008;
constexpr int LVCFMT_LEFT = 0;
constexpr UINT LVIF_TEXT = 0x0001;
constexpr UINT LVIF_IMAGE = 0x0002;
constexpr UINT LVIF_PARAM = 0x0004;
constexpr UINT LVIF_STATE = 0x0008;
constexpr UINT LVIF_INDENT = 0x0010;
constexpr UINT LVIS_FOCUSED = 0x0001;
constexpr UINT LVIS_SELECTED = 0x0002;
constexpr UINT LVIS_STATEIMAGEMASK = 0xF000;
constexpr UINT LVHT_NOWHERE = 0x0001;
constexpr UINT LVHT_ONITEM = 0x000E;
constexpr WPARAM LVSIL_NORMAL = 0;
constexpr WPARAM LVSIL_SMALL = 1;
constexpr WPARAM LVSIL_STATE = 2;
inline constexpr UINT INDEXTOSTATEIMAGEMASK(UINT index) { return index << 12; }

// Notifications (WM_NOTIFY codes).
constexpr UINT LVN_ITEMCHANGED = UINT(-101);
constexpr UINT LVN_ODSTATECHANGED = UINT(-115);
constexpr UINT LVN_GETDISPINFOA = UINT(-150);
constexpr UINT LVN_GETDISPINFOW = UINT(-177);

// Image lists: icon handles kept by index; pictures are not copied.
constexpr UINT ILC_MASK = 0x0001;
constexpr UINT ILC_COLOR16 = 0x0010;
WIN32UI_EXPORT HIMAGELIST ImageList_Create(int width, int height, UINT flags, int initial,
                                           int grow);
/// `index` -1 appends; answers the image's index, -1 for a stale list.
WIN32UI_EXPORT int ImageList_ReplaceIcon(HIMAGELIST list, int index, HICON icon);
WIN32UI_EXPORT int ImageList_GetImageCount(HIMAGELIST list);
/// FALSE for a stale or already destroyed list.
WIN32UI_EXPORT BOOL ImageList_Destroy(HIMAGELIST list);

// The property sheet probe that tells Unicode common controls apart.
struct SPropSheetPageHandle;
using HPROPSHEETPAGE = SPropSheetPageHandle*;
/// Only dwSize is read; 40 is the size the probe passes.
struct PROPSHEETPAGEW {
    DWORD dwSize = 0;
    BYTE rest[36] = {};
};
WIN32UI_EXPORT HPROPSHEETPAGE CreatePropertySheetPageW(const PROPSHEETPAGEW* page);
WIN32UI_EXPORT BOOL DestroyPropertySheetPage(HPROPSHEETPAGE page);

/// Row height and header height of the report view, in pixels.
constexpr int kListViewRowHeight = 17;
constexpr int kListViewHeaderHeight = 20;

namespace test {

struct SListViewColumn {
    std::wstring text;
    int width = 0;
    int subItem = 0;
};
/// A list view's state: styles, columns, item states, image lists, colours,
/// and every LVM_/HDM_ message it received, oldest first.
struct SListViewState {
    DWORD exStyle = 0;
    UINT callbackMask = 0;
    std::vector<SListViewColumn> columns;
    std::vector<UINT> itemStates;
    HIMAGELIST smallImages = nullptr;
    HIMAGELIST stateImages = nullptr;
    /// The state list is the control's own check images (LVS_EX_CHECKBOXES).
    bool ownCheckImages = false;
    COLORREF background = 0;
    COLORREF textBackground = 0;
    int topIndex = 0;
    std::vector<UINT> messages;
    std::vector<int> updatedItems;
};
/// False for a window that is no list view.
WIN32UI_EXPORT bool getListViewState(HWND listView, SListViewState* state);
/// Asks the parent for one cell through LVN_GETDISPINFOW with a buffer of
/// `capacity` units, as painting does; the text and image it wrote.
WIN32UI_EXPORT bool queryListViewCell(HWND listView, int item, int subItem, int capacity,
                                      std::wstring* text, int* image);
/// The icons of a live image list by index; false for a stale list.
WIN32UI_EXPORT bool getImageListIcons(HIMAGELIST list, std::vector<HICON>* icons);
/// Live image lists, and destroy calls on a list that was not live (a
/// second destroy): a test's ownership checks.
WIN32UI_EXPORT int getLiveImageListCount();
WIN32UI_EXPORT int getImageListDestroyErrors();
/// Makes CreatePropertySheetPageW answer null, as on a system without
/// Unicode common controls, until called again with false.
WIN32UI_EXPORT void setPropertySheetPageFails(bool fails);

}  // namespace test
}  // namespace win32ui
