// peru/gui/i_core_text_display.h: the platform half of a window that shows
// a text: buttons, labels, edit fields, check boxes, drop lists.
#pragma once

#include "peru/gui/i_core_window.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Adds nothing to `ICoreWindow`: it marks the core windows whose text is
/// what they show. GUI thread only.
class PERU_GUI_EXPORT ICoreTextDisplay : public virtual ICoreWindow {};

}  // namespace peru::gui
