// peru/gui/i_core_scroll_content_panel.h: the scrolled content panel of a scroll panel.
#pragma once

#include "peru/gui/i_core_scroll_sub_panel.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// The area whose contents move when the panel scrolls.
class PERU_GUI_EXPORT ICoreScrollContentPanel : public virtual ICoreScrollSubPanel {};

}  // namespace peru::gui
