// peru/gui/i_core_text_display.h: a core window that shows a text of its own.
#pragma once

#include "peru/gui/i_core_window.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Adds no operation; the text goes through `ICoreWindow::setText`.
class PERU_GUI_EXPORT ICoreTextDisplay : public virtual ICoreWindow {};

}  // namespace peru::gui
