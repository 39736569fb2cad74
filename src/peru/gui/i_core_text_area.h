// peru/gui/i_core_text_area.h: the platform half of a wrapped read-only
// text whose height follows its width.
#pragma once

#include "peru/gui/i_core_text_field.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Made by the factory registered as "peru.gui.CoreTextAreaFactory"; its
/// size requests depend on the width the layout assigned. GUI thread only.
class PERU_GUI_EXPORT ICoreTextArea : public virtual ICoreTextField {};

}  // namespace peru::gui
