// peru/gui/i_core_text_field.h: the platform half of a one-text label.
#pragma once

#include <cstdint>

#include "peru/gui/i_core_text_display.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Made by the factory registered as "peru.gui.CoreTextFieldFactory".
/// GUI thread only.
class PERU_GUI_EXPORT ICoreTextField : public virtual ICoreTextDisplay {
public:
    /// 0 left, 1 centred, 2 right; other values mean left. Not repainted.
    virtual void setAlignment(int32_t alignment) = 0;
    virtual int32_t getAlignment() = 0;
};

}  // namespace peru::gui
