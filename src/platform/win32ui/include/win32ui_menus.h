// win32ui_menus.h: menus (HMENU) as lists of items by position: type,
// state, id, text, bitmap and sub-menu. TrackPopupMenu answers the next
// scripted choice headless, and shows the menu under a display host that
// offers popup menus. A stale handle fails with ERROR_INVALID_MENU_HANDLE.
#pragma once

#include <string>
#include <vector>

#include "win32ui.h"
#include "win32ui_gdi.h"

namespace win32ui {

struct MENUITEMINFOW {
    UINT cbSize = sizeof(MENUITEMINFOW);
    UINT fMask = 0;
    UINT fType = 0;
    UINT fState = 0;
    UINT wID = 0;
    HMENU hSubMenu = nullptr;
    HBITMAP hbmpChecked = nullptr;
    HBITMAP hbmpUnchecked = nullptr;
    UINT_PTR dwItemData = 0;
    LPWSTR dwTypeData = nullptr;
    UINT cch = 0;
    HBITMAP hbmpItem = nullptr;
};

constexpr DWORD ERROR_INVALID_MENU_HANDLE = 1401;
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MFT_STRING = 0x0000;
constexpr UINT MFT_SEPARATOR = 0x0800;
constexpr UINT MFS_GRAYED = 0x0003;
constexpr UINT MFS_DISABLED = 0x0003;
constexpr UINT MFS_CHECKED = 0x0008;
constexpr UINT MIIM_STATE = 0x0001;
constexpr UINT MIIM_ID = 0x0002;
constexpr UINT MIIM_SUBMENU = 0x0004;
constexpr UINT MIIM_TYPE = 0x0010;
constexpr UINT MIIM_STRING = 0x0040;
constexpr UINT MIIM_BITMAP = 0x0080;
constexpr UINT MIIM_FTYPE = 0x0100;
constexpr UINT TPM_NONOTIFY = 0x0080;
constexpr UINT TPM_RETURNCMD = 0x0100;

WIN32UI_EXPORT HMENU CreateMenu();
WIN32UI_EXPORT HMENU CreatePopupMenu();
/// Destroys the menu and, as Win32 does, its sub-menus.
WIN32UI_EXPORT BOOL DestroyMenu(HMENU menu);
WIN32UI_EXPORT BOOL IsMenu(HMENU menu);
/// MF_BYPOSITION only; a position past the end appends. MF_POPUP takes
/// `idOrSubMenu` as the sub-menu.
WIN32UI_EXPORT BOOL InsertMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR idOrSubMenu,
                                LPCWSTR text);
/// Removes the item and destroys its sub-menu.
WIN32UI_EXPORT BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
/// Removes the item; its sub-menu lives on.
WIN32UI_EXPORT BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
WIN32UI_EXPORT int GetMenuItemCount(HMENU menu);
/// `byPosition` FALSE looks the item up by command id.
WIN32UI_EXPORT BOOL GetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition,
                                     MENUITEMINFOW* info);
WIN32UI_EXPORT BOOL SetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition,
                                     const MENUITEMINFOW* info);
WIN32UI_EXPORT BOOL DrawMenuBar(HWND window);
/// With TPM_RETURNCMD answers the chosen id (0: dismissed); else posts
/// WM_COMMAND to `window` and answers TRUE for a choice.
WIN32UI_EXPORT BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved,
                                   HWND window, const RECT* rect);

/// Shows a popup menu at a screen point for TrackPopupMenu and answers the
/// chosen id (0: dismissed); the display host sets one (null: none, popup
/// menus answer 0 unless a test queued an answer).
using PopupMenuShower = UINT (*)(HMENU menu, POINT screen, HWND window);
WIN32UI_EXPORT void setPopupMenuShower(PopupMenuShower shower);

namespace test {

struct SMenuItem {
    UINT type = MFT_STRING;
    UINT state = 0;
    UINT id = 0;
    std::wstring text;
    HBITMAP bitmap = nullptr;
    HMENU subMenu = nullptr;
};
/// A live menu's items by position; false for a stale handle.
WIN32UI_EXPORT bool getMenuItems(HMENU menu, std::vector<SMenuItem>* items);
/// Live menus, destroy calls on menus that were not live, and DrawMenuBar
/// calls per window so far.
WIN32UI_EXPORT int getLiveMenuCount();
WIN32UI_EXPORT int getMenuDestroyErrors();
WIN32UI_EXPORT int getDrawMenuBarCount(HWND window);
/// The next TrackPopupMenu answers `id` (0: dismissed) without showing a
/// menu; answers are taken oldest first.
WIN32UI_EXPORT void queuePopupMenuAnswer(UINT id);
}  // namespace test
}  // namespace win32ui
