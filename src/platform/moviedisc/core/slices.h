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

/// Told of the lines [first, end) of a frame once their bytes are final: from the render
/// threads at once, for disjoint ranges that together cover the frame once; first is even,
/// end even or the frame's height.
using LinesPainted = std::function<void(int first, int end)>;

/// Lines told of at a time, at most: a band of a 1080p frame stays in the cache.
constexpr int kToldBand = 16;

/// As forEachSlice; with painted, fn draws bands of at most kToldBand lines, pairs of lines
/// kept together, and painted is told of each band once fn has drawn it.
void forEachBand(int lines, const LinesPainted* painted, const std::function<void(int, int)>& fn);

}  // namespace quorvane
