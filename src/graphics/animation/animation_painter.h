// graphics/animation/animation_painter.h: draws an animation's current frame
// into a DC and steps it once the frame's delay has passed on the tick
// counter (status dialogs, busy indicators).
#pragma once

#include <cstdint>

#include "graphics/animation/i_animation.h"
#include "graphics/point.h"
#include "graphics_animation_export.h"
#include "peru/object.h"
#include "peru/p.h"

class wxDC;

namespace graphics::animation {

/// Reference counted; lives as long as the window painting with it and holds
/// the animation it paints. Main thread only; throws nothing.
class GRAPHICS_ANIMATION_EXPORT CAnimationPainter : public peru::CObject {
public:
    /// Draws the current frame at `position` (cut to whole pixels). Another
    /// animation than the last restarts the clock without stepping; the same
    /// one steps when its delay has passed, rewinding at the end when
    /// `loop` is set.
    virtual void paint(IAnimation* animation, bool loop, wxDC& dc, const SPoint& position);
    /// Milliseconds until the animation should step; 1 or less means now.
    virtual int timeToNextFrame(IAnimation* animation);

private:
    uint32_t m_start = 0;
    peru::P<IAnimation> m_animation;
};

}  // namespace graphics::animation
