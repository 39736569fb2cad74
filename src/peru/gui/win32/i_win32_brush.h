// peru/gui/win32/i_win32_brush.h: a solid brush of the window system's cache.
#pragma once

#include "peru/i_base.h"
#include "peru_gui_win32_export.h"
#include "win32ui.h"

namespace peru::gui::win32 {

/// Made and cached by the window system (`getBrush`); shared by reference.
/// GUI thread only.
class PERU_GUI_WIN32_EXPORT IWin32Brush : public virtual IBase {
public:
    /// Valid while the brush lives.
    virtual win32ui::HBRUSH getHandle() = 0;
};

}  // namespace peru::gui::win32
