// peru/gui/win32/i_win32_mouse_cursor.h: a toolkit mouse cursor with its
// Win32 cursor handle.
#pragma once

#include "peru/i_base.h"
#include "peru_gui_win32_export.h"
#include "win32ui.h"

namespace peru::gui::win32 {

/// Made by the window system's cursor table; shared by reference. GUI
/// thread only.
class PERU_GUI_WIN32_EXPORT IWin32MouseCursor : public virtual IBase {
public:
    /// Valid while the cursor lives.
    virtual win32ui::HCURSOR getHandle() = 0;
};

}  // namespace peru::gui::win32
