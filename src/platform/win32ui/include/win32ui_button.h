// win32ui_button.h: the system class "BUTTON" as far as check boxes need
// it: BS_CHECKBOX/BS_AUTOCHECKBOX keep a check state (BM_GETCHECK,
// BM_SETCHECK); a click toggles an automatic check box and tells the parent
// (WM_COMMAND with BN_CLICKED). Known without registration, as in Win32.
#pragma once

#include "win32ui.h"

namespace win32ui {

inline const LPCWSTR WC_BUTTONW = L"BUTTON";
constexpr DWORD BS_PUSHBUTTON = 0x0000;
constexpr DWORD BS_CHECKBOX = 0x0002;
constexpr DWORD BS_AUTOCHECKBOX = 0x0003;
constexpr DWORD BS_TYPEMASK = 0x000F;
constexpr UINT BM_GETCHECK = 0x00F0;
constexpr UINT BM_SETCHECK = 0x00F1;
constexpr WPARAM BST_UNCHECKED = 0;
constexpr WPARAM BST_CHECKED = 1;
constexpr UINT BN_CLICKED = 0;

namespace test {

/// How many BM_SETCHECK a button received; -1 for a window that is no
/// button.
WIN32UI_EXPORT int getSetCheckCount(HWND button);

}  // namespace test
}  // namespace win32ui
