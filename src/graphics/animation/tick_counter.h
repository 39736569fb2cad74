// graphics/animation/tick_counter.h: the millisecond tick count that times
// animation frames: the low 32 bits of the monotonic clock, so it wraps after
// about 49.7 days and users subtract as unsigned numbers. Tests replace it.
#pragma once

#include <cstdint>
#include <functional>

#include "graphics_animation_export.h"
#include "peru/object.h"
#include "peru/p.h"

namespace graphics::animation {

/// The process-wide tick source, reached through `getTickCounter` (the global
/// object registry). Main thread only; throws nothing.
class GRAPHICS_ANIMATION_EXPORT CTickCounter : public peru::CObject {
public:
    /// Milliseconds, wrapping at 2^32.
    uint32_t now() const;
    /// Replaces the clock until called again with an empty function.
    void setSourceForTesting(std::function<uint32_t()> source);

private:
    std::function<uint32_t()> m_source;
};

GRAPHICS_ANIMATION_EXPORT const peru::P<CTickCounter>& getTickCounter();

}  // namespace graphics::animation
