// peru/gui/i_core_frame_window_factory.h: the window system's maker of core
// frame windows, registered under "peru.gui.CoreFrameWindowFactory".
#pragma once

#include "peru/gui/i_core_frame_window.h"
#include "peru/i_base.h"
#include "peru/i_value_list.h"
#include "peru/p.h"
#include "peru/win32/win32_types.h"
#include "peru_gui_export.h"

namespace peru::gui {

class IFrameWindow;

/// Registered by the platform window system; GUI thread only. Each creation
/// answers a new core frame window that is also an `ICoreWindow`, built from
/// the frame window's state (read back through `frame`), or raises the core
/// window's creation error.
class PERU_GUI_EXPORT ICoreFrameWindowFactory : public virtual IBase {
public:
    /// A new native window. `resources` is the frame's table of initial
    /// values ("iconURI", "menuURI"); `noResources` is set when the frame has
    /// none.
    virtual P<ICoreFrameWindow> createCoreFrameWindow(IFrameWindow* frame, IValueList* resources,
                                                      bool noResources) = 0;
    /// Adopts the existing native window `handle` instead of making one.
    virtual P<ICoreFrameWindow> createCoreFrameWindowForHandle(IFrameWindow* frame,
                                                               peru::win32::HWND handle) = 0;
};

}  // namespace peru::gui
