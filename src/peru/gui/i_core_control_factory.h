// peru/gui/i_core_control_factory.h: the window system's maker of one kind
// of core control (table view, check box, tab view, ...), registered under
// that kind's key of core_window_factory_keys.h.
#pragma once

#include "peru/gui/i_core_window.h"
#include "peru/p.h"

namespace peru::gui {

class IWindow;

/// Registered by the platform window system; GUI thread only.
class PERU_GUI_EXPORT ICoreControlFactory : public virtual IBase {
public:
    /// A new core control for `owner`, a generic window of the interface the
    /// kind needs; raises `CCastError` for another owner and the core
    /// window's creation error.
    virtual P<ICoreWindow> createCoreControl(IWindow* owner) = 0;
};

}  // namespace peru::gui
