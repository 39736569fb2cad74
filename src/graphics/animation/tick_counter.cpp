// graphics/animation/tick_counter.cpp
#include "graphics/animation/tick_counter.h"

#include <utility>

#include "peru/global_obj_factory.h"
#include "peru/win32/os/message_queue.h"

namespace graphics::animation {

namespace {
// Ticks come from a replaceable source or else the monotonic clock, through one shared counter, so
// a replaced source affects every user of it.
peru::P<CTickCounter> createTickCounter() { return peru::newObject<CTickCounter>(); }
}  // namespace

uint32_t CTickCounter::now() const {
    if (m_source)
        return m_source();
    // The cast wraps: 4294967301 becomes 5, and unsigned 5 - 4294967290 still gives 11.
    return static_cast<uint32_t>(peru::win32::os::monotonicMilliseconds());
}

void CTickCounter::setSourceForTesting(std::function<uint32_t()> source) {
    m_source = std::move(source);
}

const peru::P<CTickCounter>& getTickCounter() {
    // Its address is the registry key, so it must be static; the value is irrelevant.
    static const char key = 0;
    return peru::getGlobalObject<CTickCounter>(&key, &createTickCounter);
}

}  // namespace graphics::animation
