// peru/gui/win32/control_window_creation.h: the first steps every control's
// creator shares: the native parent from the owner's parent window, and the
// control's HWND, checked.
#pragma once

#include "peru/gui/i_window.h"
#include "win32ui.h"

namespace peru::gui::win32 {

/// Makes a child control of `owner`'s parent window: its core window's HWND
/// is the parent and its `allocateControlId` the id. WS_VISIBLE joins `style`
/// when `owner` is visible. Raises `CCastError` when the parent window is
/// missing or has no Win32 core window, and `CError`
/// "peru.gui.win32.CreateWindowError" when no window could be made.
win32ui::HWND createControlWindow(IWindow* owner, win32ui::DWORD exStyle, const wchar_t* className,
                                  const wchar_t* title, win32ui::DWORD style);

}  // namespace peru::gui::win32
