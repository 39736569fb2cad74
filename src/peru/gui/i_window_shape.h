// peru/gui/i_window_shape.h: the outline of a shaped top-level window, as a
// mask that follows the window's size.
#pragma once

#include <cstdint>

#include "peru/i_base.h"
#include "peru/size.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Given to a frame window with `setWindowShape`; its core frame window turns
/// the mask into a window region. GUI thread only; raises nothing.
class PERU_GUI_EXPORT IWindowShape : public virtual IBase {
public:
    /// Fits the mask to a window of `size`; true when the mask changed.
    virtual bool adaptToSize(const CSize& size) = 0;
    /// The mask's width and height in pixels.
    virtual CSize getShapeSize() = 0;
    /// One byte a pixel, row after row, as many bytes a row as the mask is
    /// wide; non-zero inside the window. Valid until the next `adaptToSize`.
    virtual const uint8_t* getMask() = 0;
};

}  // namespace peru::gui
