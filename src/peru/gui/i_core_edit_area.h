// peru/gui/i_core_edit_area.h: the platform half of a multi-line editable
// text.
#pragma once

#include "peru/gui/i_core_edit_field.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Made by the factory registered as "peru.gui.CoreEditAreaFactory"; its
/// text breaks lines with "\n". GUI thread only.
class PERU_GUI_EXPORT ICoreEditArea : public virtual ICoreEditField {};

}  // namespace peru::gui
