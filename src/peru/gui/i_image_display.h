// peru/gui/i_image_display.h: the toolkit image display as its core window
// reads it.
#pragma once

#include "peru/gui/format/i_image.h"
#include "peru/gui/i_window.h"
#include "peru/p.h"
#include "peru_gui_export.h"

namespace peru::gui {

/// The owner of a core image display. GUI thread only.
class PERU_GUI_EXPORT IImageDisplay : public virtual IWindow {
public:
    /// Null for none.
    virtual P<IImage> getImage() = 0;
    /// Scaled to the window with its aspect ratio kept, else its own size.
    virtual bool isScaled() = 0;
    /// Keeps whatever size the layout gives instead of shrinking to the image.
    virtual bool isFreeSize() = 0;
};

}  // namespace peru::gui
