// peru/gui/win32/i_win32_dc_draw.h: a drawing over a GDI device context.
#pragma once

#include "peru/gui/i_draw.h"
#include "peru_gui_win32_export.h"
#include "win32ui_gdi.h"

namespace peru::gui::win32 {

class PERU_GUI_WIN32_EXPORT IWin32DCDraw : public virtual IDraw {
public:
    /// The device context drawn on; the drawing keeps it.
    virtual win32ui::HDC getHDC() = 0;
};

}  // namespace peru::gui::win32
