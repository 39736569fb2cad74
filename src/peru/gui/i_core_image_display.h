// peru/gui/i_core_image_display.h: the platform half of an image display.
#pragma once

#include "peru/gui/format/i_image.h"
#include "peru/gui/i_core_window.h"
#include "peru/p.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Made by the factory registered as "peru.gui.CoreImageDisplayFactory".
/// None of the setters repaints or asks for a layout. GUI thread only.
class PERU_GUI_EXPORT ICoreImageDisplay : public virtual ICoreWindow {
public:
    virtual void setScaled(bool scaled) = 0;
    virtual void setFreeSize(bool freeSize) = 0;
    virtual void setImage(const P<IImage>& image) = 0;
    virtual P<IImage> getImage() = 0;
};

}  // namespace peru::gui
