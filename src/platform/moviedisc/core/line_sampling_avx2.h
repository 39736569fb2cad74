// quorvane/line_sampling_avx2.h: the AVX2 road of the line sampling loops, eight pixels a
// step; only called where the processor has AVX2 (see line_sampling.cpp).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/moviedisc/core/line_sampling.h"

namespace quorvane {

void blendLinesAvx2(const uint8_t* top, size_t stride, int wy, int count, int16_t* out);

/// The columns of [from, to) in the map's steps of eight that lie wholly within it: sets
/// [first, end) to those it sampled (first == end: none), leaving the others to the caller.
void sampleLineBgrxAvx2(const int16_t* line, int left, const ColumnMap& map, int from, int to,
                        uint8_t* out, int& first, int& end);
/// The same of a see-through picture over under (see sampleLineOverBgrx).
void sampleLineOverBgrxAvx2(const int16_t* line, int left, const ColumnMap& map, int from, int to,
                            const float under[3], uint8_t* out, int& first, int& end);
/// The same as R,G,B,A floats (alpha 255).
void sampleLineFloatAvx2(const int16_t* line, int left, const ColumnMap& map, int from, int to,
                         float* out, int& first, int& end);

}  // namespace quorvane
