// peru/gui/win32/gdi_object_error.h: the error of a GDI object that could
// not be made.
#pragma once

#include "peru_gui_win32_export.h"

namespace peru::gui::win32 {

/// Raises `CError` with the localised "Error creating a GDI object of type
/// '%TYPE%'." for `type` ("Memory Device Context", "DIBSection", ...).
[[noreturn]] PERU_GUI_WIN32_EXPORT void raiseGdiObjectError(const char16_t* type);

}  // namespace peru::gui::win32
