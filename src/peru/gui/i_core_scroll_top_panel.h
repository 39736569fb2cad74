// peru/gui/i_core_scroll_top_panel.h: the band along a scroll panel's top edge,
// outside the scrolled page.
#pragma once

#include "peru/gui/i_core_scroll_sub_panel.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// The top band, whose height is not part of the page.
class PERU_GUI_EXPORT ICoreScrollTopPanel : public virtual ICoreScrollSubPanel {};

}  // namespace peru::gui
