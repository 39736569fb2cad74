// peru/gui/i_modal_frame_window.h: the toolkit side of a modal frame window,
// as its core modal frame window asks it.
#pragma once

#include <cstdint>

#include "peru/gui/i_frame_window.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// A frame window that runs a local loop over its disabled owner. GUI thread
/// only.
class PERU_GUI_EXPORT IModalFrameWindow : public virtual IFrameWindow {
public:
    /// The result reported when the user closes the window.
    virtual int32_t getDefaultCloseResult() = 0;
    /// The user closed the window before the loop was ended: ends the loop
    /// with `result` (normally through the core window's `endModal`).
    virtual void endModalOnClose(int32_t result) = 0;
};

}  // namespace peru::gui
