// peru/gui/i_image_button.h: the toolkit image button as its core window
// reads it.
#pragma once

#include "peru/gui/format/i_image.h"
#include "peru/gui/i_button.h"
#include "peru/p.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// A button that shows an image beside its text. GUI thread only.
class PERU_GUI_EXPORT IImageButton : public virtual IButton {
public:
    /// Null for none.
    virtual P<IImage> getImage() = 0;
};

}  // namespace peru::gui
