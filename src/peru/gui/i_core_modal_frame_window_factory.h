// peru/gui/i_core_modal_frame_window_factory.h: the window system's maker of
// core modal frame windows, registered under
// "peru.gui.CoreModalFrameWindowFactory".
#pragma once

#include "peru/gui/i_core_modal_frame_window.h"
#include "peru/i_base.h"
#include "peru/i_value_list.h"
#include "peru/p.h"
#include "peru_gui_export.h"

namespace peru::gui {

class IModalFrameWindow;

/// Registered by the platform window system; GUI thread only.
class PERU_GUI_EXPORT ICoreModalFrameWindowFactory : public virtual IBase {
public:
    /// A new native window built from `frame`'s state; `resources` as for
    /// `ICoreFrameWindowFactory::createCoreFrameWindow`. Raises the core
    /// window's creation error.
    virtual P<ICoreModalFrameWindow> createCoreModalFrameWindow(IModalFrameWindow* frame,
                                                                IValueList* resources,
                                                                bool noResources) = 0;
};

}  // namespace peru::gui
