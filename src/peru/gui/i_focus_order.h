// peru/gui/i_focus_order.h: the tab order of a window's children, as a
// window consults it for Tab and Shift+Tab.
#pragma once

#include "peru/i_base.h"
#include "peru/p.h"
#include "peru_gui_export.h"

namespace peru::gui {

class IWindow;

/// Registered with a window and only consulted by it and its core window.
/// Each operation answers a window, or null when there is none. GUI thread
/// only.
class PERU_GUI_EXPORT IFocusOrder : public virtual IBase {
public:
    virtual P<IWindow> firstWindow(IWindow* window) = 0;
    virtual P<IWindow> nextWindow(IWindow* window) = 0;
    virtual P<IWindow> lastWindow(IWindow* window) = 0;
    virtual P<IWindow> previousWindow(IWindow* window) = 0;
};

}  // namespace peru::gui
