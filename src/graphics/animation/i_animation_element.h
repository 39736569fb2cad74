// graphics/animation/i_animation_element.h: what the editor and the menu code
// ask of an element that plays an animation (start, stop, hover).
#pragma once

#include "graphics/animation/i_animation.h"
#include "peru/i_base.h"
#include "peru/p.h"

namespace graphics::animation {

/// Implemented by the animated image element and the elements built on it.
class IAnimationElement : public virtual peru::IBase {
public:
    virtual void stopAnimation() = 0;
    /// Rewinds and plays from the first frame; an element without an
    /// animation stays stopped.
    virtual void startAnimation() = 0;
    virtual bool isAnimationRunning() = 0;
    virtual bool hasAnimation() = 0;
    virtual bool isHover() = 0;
    /// Null when the element is empty.
    virtual peru::P<IAnimation> getAnimation() = 0;
};

}  // namespace graphics::animation
