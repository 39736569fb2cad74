// peru/gui/i_text_field.h: the toolkit label (text field and text area) as
// its core window reads it.
#pragma once

#include <cstdint>

#include "peru/gui/i_window.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// The owner of a core text field or text area. GUI thread only.
class PERU_GUI_EXPORT ITextField : public virtual IWindow {
public:
    /// 0 left, 1 centred, 2 right; any other value means left.
    virtual int32_t getAlignment() = 0;
};

}  // namespace peru::gui
