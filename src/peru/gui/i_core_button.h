// peru/gui/i_core_button.h: the platform half of a push button.
#pragma once

#include "peru/gui/i_button_listener.h"
#include "peru/gui/i_core_text_display.h"
#include "peru/p.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Made by the factory registered as "peru.gui.CoreButtonFactory"; held by
/// its button. Clicks reach the listeners, the last added first, then the
/// button's click handlers. GUI thread only.
class PERU_GUI_EXPORT ICoreButton : public virtual ICoreTextDisplay {
public:
    /// Appends `listener` and holds a reference to it.
    virtual void addButtonListener(const P<IButtonListener>& listener) = 0;
    /// Appends `listener` without holding it; it must be removed before it dies.
    virtual void addButtonListener(IButtonListener* listener) = 0;
    /// False when `listener` is not in the list.
    virtual bool removeButtonListener(IButtonListener* listener) = 0;
};

}  // namespace peru::gui
