// peru/gui/i_core_image_button.h: the platform half of an image button.
#pragma once

#include "peru/gui/format/i_image.h"
#include "peru/gui/i_core_button.h"
#include "peru/p.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// Made by the factory registered as "peru.gui.CoreImageButtonFactory".
/// GUI thread only.
class PERU_GUI_EXPORT ICoreImageButton : public virtual ICoreButton {
public:
    /// Null for none; the button is not repainted.
    virtual void setImage(const P<IImage>& image) = 0;
};

}  // namespace peru::gui
