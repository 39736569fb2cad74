// peru/gui/win32/mouse_cursor.h: a toolkit mouse cursor around an HCURSOR.
#pragma once

#include "peru/gui/win32/i_win32_mouse_cursor.h"
#include "peru/object.h"

namespace peru::gui::win32 {

/// Destroys its cursor only when `owns`; shared system cursors (LoadCursorW
/// with a null instance) are never owned. Made with `newObject`; GUI thread
/// only.
class PERU_GUI_WIN32_EXPORT CMouseCursor : public CObject, public virtual IWin32MouseCursor {
public:
    CMouseCursor(win32ui::HCURSOR cursor, bool owns);
    ~CMouseCursor() override;

    win32ui::HCURSOR getHandle() override { return m_cursor; }

private:
    win32ui::HCURSOR m_cursor;
    bool m_owns;
};

}  // namespace peru::gui::win32
