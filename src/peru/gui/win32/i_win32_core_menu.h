// peru/gui/win32/i_win32_core_menu.h: the Win32 face of a core menu, through
// which a window shows it as its menu bar and hands back chosen commands.
#pragma once

#include <cstdint>

#include "peru/gui/i_core_menu.h"
#include "peru/gui/i_menu_element.h"
#include "peru/string.h"
#include "peru_gui_win32_export.h"
#include "win32ui.h"

namespace peru::gui::win32 {

/// Implemented by every core menu (sub-menu, window menu, popup menu) that
/// the menu factories make; held by its menu model. GUI thread only.
class PERU_GUI_WIN32_EXPORT IWin32CoreMenu : public virtual ICoreMenu {
public:
    /// The native menu; valid while the core menu lives.
    virtual win32ui::HMENU getHandle() = 0;
    /// Enters `element` in the command table; answers its command id.
    virtual int32_t addItemRecord(IMenuElement* element) = 0;
    /// False when `element` had no record.
    virtual bool removeItemRecord(IMenuElement* element) = 0;
    virtual void addChild(IMenuElement* element) = 0;
    virtual void removeChild(IMenuElement* element) = 0;
    /// Runs the item of command id `id` (a WM_COMMAND of the menu bar);
    /// answers the item's result.
    virtual int32_t invokeItem(int32_t id) = 0;
    virtual void setItemEnabled(IMenuElement* element, bool enabled) = 0;
    virtual void setItemChecked(IMenuElement* element, bool checked) = 0;
    virtual void setItemText(IMenuElement* element, const String& text) = 0;
    /// `image` null removes the item's picture.
    virtual void setItemBitmap(IMenuElement* element, IBase* image) = 0;
    virtual void setItemId(IMenuElement* element, int32_t id) = 0;
    /// The menu's elements changed; the native menu is rebuilt.
    virtual void menuChanged() = 0;
};

}  // namespace peru::gui::win32
