// peru/gui/win32/child_control.h: what the common-control windows share:
// making the control under its owner's parent, and the probe that tells
// whether the wide common-control functions exist.
#pragma once

#include "peru/gui/i_window.h"
#include "win32ui.h"

namespace peru::gui::win32 {

/// Makes a control of `className` with `style` (WS_VISIBLE added when the
/// owner is visible) under the core window of the owner's parent, with a
/// new control id of that parent; `commonControls` are the
/// InitCommonControlsEx classes it needs (0: none). Raises `CCastError` for
/// a parent of another toolkit and `CError` ("Error creating window.") when
/// the window cannot be made.
win32ui::HWND createChildControl(IWindow* owner, const wchar_t* className, win32ui::DWORD style,
                                 win32ui::DWORD commonControls);

/// True when the common controls have their wide functions: a property
/// sheet page of size 40 can be made (it is destroyed at once).
bool hasUnicodeCommonControls();

}  // namespace peru::gui::win32
