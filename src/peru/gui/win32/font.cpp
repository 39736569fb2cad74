#include "peru/gui/win32/font.h"

namespace peru::gui::win32 {

CFont::CFont(win32ui::HFONT font, win32ui::HDC dc, bool owns)
    : m_font(font), m_dc(dc), m_owns(owns) {}

CFont::~CFont() {
    if (m_owns && m_font)
        win32ui::DeleteObject(m_font);
}

}  // namespace peru::gui::win32
