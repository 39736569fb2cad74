// peru/gui/win32/create_window_error.h: the one error of a native window
// that CreateWindowExW refused.
#pragma once

#include "peru_gui_win32_export.h"

namespace peru::gui::win32 {

/// Raises `CError` with the localised "peru.gui.win32.CreateWindowError"
/// ("Error creating window.").
[[noreturn]] PERU_GUI_WIN32_EXPORT void raiseCreateWindowError();

}  // namespace peru::gui::win32
