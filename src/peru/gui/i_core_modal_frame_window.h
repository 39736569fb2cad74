// peru/gui/i_core_modal_frame_window.h: the native half of a modal frame
// window: a core frame window with a local message loop.
#pragma once

#include <cstdint>

#include "peru/gui/i_core_frame_window.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Made by the `ICoreModalFrameWindowFactory` registered under
/// "peru.gui.CoreModalFrameWindowFactory". GUI thread only.
class PERU_GUI_EXPORT ICoreModalFrameWindow : public virtual ICoreFrameWindow {
public:
    /// The result the owner is given when the user closes the window.
    virtual void setCloseResult(int32_t result) = 0;
    /// Disables the owner's parent, dispatches messages until `endModal`,
    /// and answers its value. Does not show the window.
    virtual int32_t runModal() = 0;
    /// Ends every running loop of this window with `result`.
    virtual void endModal(int32_t result) = 0;
};

}  // namespace peru::gui
