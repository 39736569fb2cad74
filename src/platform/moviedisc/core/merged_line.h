// quorvane/merged_line.h: a line of stacked layers (premultiplied R,G,B,A floats over black)
// written as the frame's B,G,R,X bytes, four pixels at a time in SSE2 and the rest one by
// one, with the same rounding: the bytes do not depend on the road.
#pragma once

#include <cstdint>

namespace quorvane {

/// out[4x..4x+3] = B,G,R,0 of p[4x..4x+3] clamped to 0..255 and rounded half up, for x in
/// [0, width); a NaN component gives 0.
void writeMergedBgrx(const float* p, uint8_t* out, int width);

/// The same one pixel at a time: the reference of the faster road.
void writeMergedBgrxPlain(const float* p, uint8_t* out, int width);

}  // namespace quorvane
