// quorvane/slices.h: the one helper for parallel pixel work: a frame's lines cut into
// slices shared by the render threads. Every line is computed the same way whatever the
// slicing, so the bytes do not depend on the thread count.
#pragma once

#include <functional>

namespace quorvane {

/// Threads used by forEachSlice (1..64); 0 restores the default (up to 4, one per
/// processor of the affinity mask).
void setRenderThreads(int count);
int renderThreads();

/// Calls fn(first, end) for disjoint line ranges covering [0, lines); returns when all
/// are done. The first exception of a slice is rethrown.
void forEachSlice(int lines, const std::function<void(int, int)>& fn);

}  // namespace quorvane
