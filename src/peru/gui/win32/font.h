// peru/gui/win32/font.h: a toolkit font around an HFONT. The window
// system's own fonts (sizes, styles, the default font) build on it.
#pragma once

#include "peru/gui/win32/i_win32_font.h"
#include "peru/object.h"

namespace peru::gui::win32 {

/// Holds an HFONT, deleting it on destruction only when `owns` (never for a
/// stock font or a device context's current font), and the metrics measured
/// when it was made. Made with `newObject`; GUI thread only. Only
/// `createDerivedFont` raises.
class PERU_GUI_WIN32_EXPORT CFont : public CObject, public virtual IWin32Font {
public:
    /// `dc` is the device context the font came from, or null for the
    /// screen's; the font is measured on it.
    CFont(win32ui::HFONT font, win32ui::HDC dc, bool owns);
    ~CFont() override;

    win32ui::HFONT getHandle() override { return m_font; }
    String getName() override { return m_name; }
    int32_t getStyle() override { return m_style; }
    int32_t getAntialiasing() override { return m_antialiasing; }
    int32_t getSize() override { return m_size; }
    int32_t getAscent() override { return m_ascent; }
    int32_t getDescent() override { return m_descent; }
    int32_t getExternalLeading() override { return m_externalLeading; }
    P<IWin32Font> createDerivedFont(int32_t size, int32_t style) override;

private:
    void measure(win32ui::HDC dc);

    win32ui::HFONT m_font;
    win32ui::HDC m_dc;
    bool m_owns;
    String m_name;
    int32_t m_style = 0;
    int32_t m_antialiasing = -1;
    int32_t m_size = 0;
    int32_t m_ascent = 0;
    int32_t m_descent = 0;
    int32_t m_externalLeading = 0;
};

}  // namespace peru::gui::win32
