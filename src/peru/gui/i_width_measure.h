// peru/gui/i_width_measure.h: a width in pixels measured for a window.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru_gui_export.h"

namespace peru::gui {

class IWindow;

/// Made by the generic layer (a column's width limits). GUI thread only.
class PERU_GUI_EXPORT IWidthMeasure : public virtual IBase {
public:
    virtual int32_t measure(IWindow* window) = 0;
};

}  // namespace peru::gui
