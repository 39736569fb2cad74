// quorvane/slices.h: the one helper for parallel pixel work: a frame's lines cut into
// slices shared by the render threads. Every line is computed the same way whatever the
// slicing, so the bytes do not depend on the thread count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace quorvane {

/// Threads used by forEachSlice (1..64); 0 restores the default (up to 4, one per
/// processor of the affinity mask).
void setRenderThreads(int count);
int renderThreads();

/// Calls fn(first, end) for disjoint line ranges covering [0, lines); returns when all
/// are done. The first exception of a slice is rethrown.
void forEachSlice(int lines, const std::function<void(int, int)>& fn);

/// Told of the lines [first, end) of a frame once their bytes are final, and where they lie:
/// line first at `lines`, each next one a frame line's bytes further, in a band of the render
/// thread's own that the frame never gets. From the render threads at once, for disjoint
/// ranges that together cover the frame once; first is even, end even or the frame's height.
using LinesPainted = std::function<void(int first, int end, const uint8_t* lines)>;

/// Lines told of at a time, at most: a band of a 1080p frame stays in the cache.
constexpr int kToldBand = 16;

/// Where fn of forEachBand draws the lines [first, end) it is given: line y at line(y).
class BandLines {
public:
    BandLines(uint8_t* firstLine, int first, size_t stride)
        : m_firstLine(firstLine), m_first(first), m_stride(stride) {}
    uint8_t* line(int y) const { return m_firstLine + size_t(y - m_first) * m_stride; }

private:
    uint8_t* m_firstLine;
    int m_first;
    size_t m_stride;
};

/// As forEachSlice, fn drawing into frame (lines of stride bytes). With painted, fn draws
/// bands of at most kToldBand lines, pairs of lines kept together, into a band of the render
/// thread's own, which stays in its cache, and painted is told of each band there once fn has
/// drawn it; the frame's bytes are left as they were, so a frame whose lines are all told of
/// need not pass through memory. fn writes every byte of the lines it is given.
void forEachBand(int lines, const LinesPainted* painted, uint8_t* frame, size_t stride,
                 const std::function<void(int, int, const BandLines&)>& fn);

}  // namespace quorvane
