// peru/gui/format/i_image_draw_target.h: where an animation state draws its
// current frame; the drawing layer implements it.
#pragma once

#include <cstdint>

#include "peru/gui/format/i_image.h"

namespace peru::gui {

/// Receives a picture to draw. The two numbers and the flag come unchanged
/// from the caller of `IAnimationState::draw`; their meaning belongs to the
/// implementation.
class PERU_GUI_FORMAT_EXPORT IImageDrawTarget : public virtual IBase {
public:
    /// `image` may be null (nothing to draw yet).
    virtual void drawImage(int32_t a, IImage* image, int32_t b, bool flag) = 0;
};

}  // namespace peru::gui
