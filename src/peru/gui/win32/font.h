// peru/gui/win32/font.h: a toolkit font around an HFONT. The window
// system's own fonts (sizes, styles, the default font) build on it.
#pragma once

#include "peru/gui/win32/i_win32_font.h"
#include "peru/object.h"

namespace peru::gui::win32 {

/// Holds an HFONT, deleting it on destruction only when `owns` (never for a
/// stock font or a device context's current font). Made with `newObject`;
/// GUI thread only. Throws nothing.
class PERU_GUI_WIN32_EXPORT CFont : public CObject, public virtual IWin32Font {
public:
    /// `dc` is the device context the font came from, or null.
    CFont(win32ui::HFONT font, win32ui::HDC dc, bool owns);
    ~CFont() override;

    win32ui::HFONT getHandle() override { return m_font; }

private:
    win32ui::HFONT m_font;
    win32ui::HDC m_dc;
    bool m_owns;
};

}  // namespace peru::gui::win32
