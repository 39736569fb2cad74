// peru/gui/i_core_scroll_sub_panel.h: the two panels inside a scroll panel, as one kind.
#pragma once

#include "peru/gui/i_core_window.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// A plain core window of a scroll panel's content or top panel; adds no
/// operation.
class PERU_GUI_EXPORT ICoreScrollSubPanel : public virtual ICoreWindow {};

}  // namespace peru::gui
