#include "peru/gui/win32/mouse_cursor.h"

namespace peru::gui::win32 {

CMouseCursor::CMouseCursor(win32ui::HCURSOR cursor, bool owns) : m_cursor(cursor), m_owns(owns) {}

CMouseCursor::~CMouseCursor() {
    if (m_owns && m_cursor)
        win32ui::DestroyCursor(m_cursor);
}

}  // namespace peru::gui::win32
