// peru/gui/format/i_animation.h: a loaded animation, played through states.
#pragma once

#include "peru/gui/format/i_image.h"

namespace peru::gui {

class IAnimationState;

/// An animation held in memory. Each state made by `createState` is an
/// independent playback position starting at the first frame.
class PERU_GUI_FORMAT_EXPORT IAnimation : public virtual IBase {
public:
    virtual SImageSize getSize() const = 0;
    /// A yes/no property of the animation's kind.
    virtual bool getFlag() const = 0;
    virtual P<IAnimationState> createState() = 0;
};

}  // namespace peru::gui
