// peru/gui/i_core_popup_menu.h: the platform peer of a context menu.
#pragma once

#include <cstdint>

#include "peru/gui/i_core_menu.h"
#include "peru/gui/i_core_menu_element.h"
#include "peru/point.h"

namespace peru::gui {

class IWindow;

/// Made by the popup-menu factory for a menu model, which holds it. GUI
/// thread only.
class PERU_GUI_EXPORT ICorePopupMenu : public virtual ICoreMenu, public virtual ICoreMenuElement {
public:
    /// Shows the menu at `point` (client coordinates of `window`) and waits
    /// until it closes; the chosen item's result, 0 when dismissed.
    virtual int32_t showPopup(IWindow* window, const CPoint& point) = 0;
};

}  // namespace peru::gui
