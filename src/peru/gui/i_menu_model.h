// peru/gui/i_menu_model.h: a menu of the generic menu layer (sub-menu,
// window menu or popup menu) as its core peer and the core window use it.
#pragma once

#include <cstdint>

#include "peru/gui/i_menu_element.h"
#include "peru/p.h"
#include "peru/string.h"
#include "peru_gui_export.h"

namespace peru::gui {

class IWindow;

/// Made by the generic menu layer, which also makes its core peer through
/// the window system's menu factory. GUI thread only.
class PERU_GUI_EXPORT IMenuModel : public virtual IMenuElement {
public:
    /// The core peer; the Win32 half casts it to `IWin32CoreMenu`
    /// (`CCastError` for another kind). Null while there is none.
    virtual P<IBase> getCoreMenu() = 0;
    /// The element's position among this menu's elements; -1 when absent.
    virtual int32_t indexOf(IMenuElement* element) = 0;
    /// The caption under which a sub-menu is shown in its parent.
    virtual String getText() = 0;
    /// The window that shows this menu as its menu bar; null for other menus.
    virtual P<IWindow> getWindow() = 0;
};

}  // namespace peru::gui
