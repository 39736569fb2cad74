// peru/gui/win32/i_win32_font.h: a font with its GDI handle and metrics.
#pragma once

#include <cstdint>

#include "peru/gui/i_font.h"
#include "peru/p.h"
#include "peru/string.h"
#include "peru_gui_win32_export.h"
#include "win32ui_gdi.h"

namespace peru::gui::win32 {

/// The Win32 face of a toolkit font. Style bits: 1 bold, 2 italic, 4
/// underline, 8 strikeout.
class PERU_GUI_WIN32_EXPORT IWin32Font : public virtual IFont {
public:
    /// Valid while the font lives.
    virtual win32ui::HFONT getHandle() = 0;
    /// The face name as the system reports it.
    virtual String getName() = 0;
    virtual int32_t getStyle() = 0;
    /// 1 antialiased, 0 not, -1 the system's choice.
    virtual int32_t getAntialiasing() = 0;
    /// The height in 96-dpi pixels.
    virtual int32_t getSize() = 0;
    /// In device pixels.
    virtual int32_t getAscent() = 0;
    virtual int32_t getDescent() = 0;
    virtual int32_t getExternalLeading() = 0;
    /// The same face at `size` (96-dpi pixels) and with `style`; -1 keeps
    /// the font's own. Raises `CError` when the system cannot make it.
    virtual P<IWin32Font> createDerivedFont(int32_t size, int32_t style) = 0;
};

}  // namespace peru::gui::win32
