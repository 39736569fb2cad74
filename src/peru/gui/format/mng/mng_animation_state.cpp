// peru/gui/format/mng/mng_animation_state.cpp: playback through a context.
#include "peru/gui/format/mng/mng_animation_state.h"

namespace peru::gui::format::mng {

// Forwards playback to a decoder context obtained from the animation: position, clock and canvas
// live in that context, and the state itself holds only the two references.
CMNGAnimationState::CMNGAnimationState(CMNGAnimation* animation)
    : m_animation(animation), m_context(animation->getInitialContext()) {}

CMNGAnimationState::~CMNGAnimationState() = default;

P<IAnimation> CMNGAnimationState::getAnimation() { return m_animation; }

// Swaps the context instead of rewinding it; if obtaining one throws, the current context stays in
// place.
void CMNGAnimationState::reset() { m_context = m_animation->getInitialContext(); }

bool CMNGAnimationState::advance() { return m_context->advance(); }

int64_t CMNGAnimationState::getDelay() { return m_context->getDelay(); }

void CMNGAnimationState::draw(IImageDrawTarget* target, int32_t a, int32_t b, bool flag) {
    P<IRGBAImage> canvas = m_context->getImage();
    target->drawImage(a, canvas.get(), b, flag);
}

P<IImage> CMNGAnimationState::getImage() { return m_context->getImage(); }

}  // namespace peru::gui::format::mng
