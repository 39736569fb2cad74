// peru/gui/i_window.h: the platform-independent toolkit window as its
// listeners and events name it. Its own operations come with the generic
// window; here it is the layout group every window is.
#pragma once

#include "peru/gui/i_layout_group.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// A toolkit window: a layout group whose children live in its client area,
/// with a core window while it is realised. GUI thread only.
class PERU_GUI_EXPORT IWindow : public virtual ILayoutGroup {};

}  // namespace peru::gui
