// peru/atomic_counter.h: the four interlocked operations on a 32-bit counter
// that reference counts and a few shared tallies use.
#pragma once

#include <atomic>
#include <cstdint>

namespace peru {

inline void atomicIncrement(std::atomic<int32_t>& counter) {
    counter.fetch_add(1, std::memory_order_relaxed);
}

/// True while the new value is not zero.
inline bool atomicDecrement(std::atomic<int32_t>& counter) {
    return counter.fetch_sub(1, std::memory_order_acq_rel) != 1;
}

/// Adds n; answers the value before the addition.
inline int32_t atomicAdd(std::atomic<int32_t>& counter, int32_t n) {
    return counter.fetch_add(n, std::memory_order_acq_rel);
}

/// Subtracts n; answers n.
inline int32_t atomicSubtract(std::atomic<int32_t>& counter, int32_t n) {
    counter.fetch_sub(n, std::memory_order_acq_rel);
    return n;
}

}  // namespace peru
