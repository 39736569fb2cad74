// peru/tick_count.h: the system tick counter: milliseconds of a monotonic clock as an unsigned
// 32-bit number that wraps after about 49.7 days, compared with wrap-around.
#pragma once

#include "peru_export.h"

#include <cstdint>

namespace peru {

/// Milliseconds since an arbitrary start; any thread.
PERU_EXPORT uint32_t getTickCount();

/// Milliseconds from `earlier` to `later`, right across a wrap of the counter.
inline uint32_t ticksBetween(uint32_t earlier, uint32_t later) { return later - earlier; }

/// Tests drive the counter themselves: while `source` is set, getTickCount answers what it
/// answers; null restores the clock. Set before the code under test runs, not while it runs.
PERU_EXPORT void setTickSourceForTesting(uint32_t (*source)());

}  // namespace peru
