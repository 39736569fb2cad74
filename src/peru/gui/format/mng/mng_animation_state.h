// peru/gui/format/mng/mng_animation_state.h: one playback position of an
// MNG animation.
#pragma once

#include "peru/gui/format/i_animation_state.h"
#include "peru/gui/format/mng/mng_animation.h"
#include "peru/gui/format/mng/mng_animation_context.h"
#include "peru/object.h"

namespace peru::gui::format::mng {

/// Starts at the first frame of its animation (which it keeps alive) and
/// moves on frame by frame through its decoder context. Made by
/// `CMNGAnimation::createState`; one thread at a time. `reset` and `advance`
/// raise the context's errors.
class PERU_GUI_FORMAT_EXPORT CMNGAnimationState : public CObject, public virtual IAnimationState {
public:
    explicit CMNGAnimationState(CMNGAnimation* animation);
    ~CMNGAnimationState() override;

    P<IAnimation> getAnimation() override;
    void reset() override;
    bool advance() override;
    int64_t getDelay() override;
    void draw(IImageDrawTarget* target, int32_t a, int32_t b, bool flag) override;
    P<IImage> getImage() override;

    CMNGAnimationContext* getContext() const { return m_context.get(); }

private:
    P<CMNGAnimation> m_animation;
    P<CMNGAnimationContext> m_context;
};

}  // namespace peru::gui::format::mng
