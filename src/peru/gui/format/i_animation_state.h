// peru/gui/format/i_animation_state.h: one playback position of an animation.
#pragma once

#include <cstdint>

#include "peru/gui/format/i_animation.h"
#include "peru/gui/format/i_image_draw_target.h"

namespace peru::gui {

/// A playback position. Frames are produced on demand: `advance` renders the
/// next one at once and `getDelay` tells how long the current frame should
/// stay. One thread at a time.
class PERU_GUI_FORMAT_EXPORT IAnimationState : public virtual IBase {
public:
    virtual P<IAnimation> getAnimation() = 0;
    /// Back to the first frame.
    virtual void reset() = 0;
    /// Renders the next frame; false once the animation had ended before.
    virtual bool advance() = 0;
    /// Milliseconds until the next frame, -1 when none follows.
    virtual int64_t getDelay() = 0;
    /// Hands the current frame to `target` with the given values.
    virtual void draw(IImageDrawTarget* target, int32_t a, int32_t b, bool flag) = 0;
    /// The current frame (shared, not a copy); null before there is one.
    virtual P<IImage> getImage() = 0;
};

}  // namespace peru::gui
