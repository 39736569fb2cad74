// peru/gui/win32/i_win32_bitmap.h: an object that owns a GDI bitmap.
#pragma once

#include "peru/i_base.h"
#include "peru_gui_win32_export.h"
#include "win32ui_gdi.h"

namespace peru::gui::win32 {

class PERU_GUI_WIN32_EXPORT IWin32Bitmap : public virtual IBase {
public:
    /// The bitmap, owned by the object.
    virtual win32ui::HBITMAP getHandle() = 0;
};

}  // namespace peru::gui::win32
