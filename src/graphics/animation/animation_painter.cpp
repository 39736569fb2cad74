// graphics/animation/animation_painter.cpp
#include "graphics/animation/animation_painter.h"

#include <wx/bitmap.h>
#include <wx/dc.h>

#include "graphics/animation/tick_counter.h"

namespace graphics::animation {

// Measures the time since the last step against the animation's current delay; paint steps the
// animation when at most 1 ms is left, then draws its current frame.
int CAnimationPainter::timeToNextFrame(IAnimation* animation) {
    const int delay = animation->getDelay();
    if (m_start == 0)
        return delay;
    // Unsigned, so the counter's wrap at 2^32 does no harm.
    const uint32_t elapsed = getTickCounter()->now() - m_start;
    // With a delay of 100, 98 ms elapsed leaves 2 and paint waits; 99 leaves 1 and it steps.
    if (elapsed < static_cast<uint32_t>(delay))
        return static_cast<int>(static_cast<uint32_t>(delay) - elapsed);
    return 1;
}

void CAnimationPainter::paint(IAnimation* animation, bool loop, wxDC& dc,
                              const SPoint& position) {
    if (!animation)
        return;
    if (animation != m_animation.get()) {
        // The held reference keeps the object alive, so the pointer comparison cannot match a new
        // animation at a reused address.
        m_animation = animation;
        m_start = getTickCounter()->now();
    } else if (timeToNextFrame(animation) <= 1) {
        if (!animation->nextFrame() && loop)
            animation->rewind();
        m_start = getTickCounter()->now();
    }
    if (wxBitmap* frame = animation->getCurrentFrame(); frame && frame->IsOk())
        dc.DrawBitmap(*frame, static_cast<int>(position.x), static_cast<int>(position.y), false);
}

}  // namespace graphics::animation
