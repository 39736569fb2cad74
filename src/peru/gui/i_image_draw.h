// peru/gui/i_image_draw.h: a drawing over an image's pixels.
#pragma once

#include "peru/gui/format/i_rgba_image.h"
#include "peru/gui/i_draw.h"

namespace peru::gui {

/// A drawing whose target is an image in memory; GUI thread only.
class PERU_GUI_EXPORT IImageDraw : public virtual IDraw {
public:
    /// The image drawn on (its pixels, not a copy).
    virtual P<IRGBAImage> getImage() = 0;
};

}  // namespace peru::gui
