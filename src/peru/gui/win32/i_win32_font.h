// peru/gui/win32/i_win32_font.h: a font with its GDI handle.
#pragma once

#include "peru/gui/i_font.h"
#include "peru_gui_win32_export.h"
#include "win32ui_gdi.h"

namespace peru::gui::win32 {

/// The Win32 face of a toolkit font.
class PERU_GUI_WIN32_EXPORT IWin32Font : public virtual IFont {
public:
    /// Valid while the font lives.
    virtual win32ui::HFONT getHandle() = 0;
};

}  // namespace peru::gui::win32
