// quorvane/line_sampling.h: the pixel loops of upright pictures, sampled in fixed point
// line by line: two picture lines blended, then the frame's columns taken from the
// blend. One road per processor kind (AVX2, SSE2), chosen once; all give the same bytes.
// Where the columns fall and which lines are blended is the painter's business.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorvane {

/// Weights in 128ths of a pixel (a 256th of a picture pixel at worst, far below what a pan
/// shows); blended lines in 16 bits.
constexpr int kWeightOne = 128;

/// The columns of an upright picture's line: for each output column x (from x0), the
/// blended-line pixel to its left and its weight towards the right one.
struct ColumnMap {
    int x0 = 0;
    std::vector<int> pixel;     // picture column
    std::vector<int32_t> pair;  // (kWeightOne - w) in the low, w in the high 16 bits
    /// The pairs once more, as the eight-column steps from x0 take them: for step g and
    /// j = 0..3, four times pair[8g + j], then four times pair[8g + j + 4].
    std::vector<int32_t> spread;

    /// Sizes the map for columns [x0, x1).
    void reset(int x0, int x1);
    /// Column x takes picture column pixel and weight w (0..kWeightOne) towards the next.
    void set(int x, int pixel, int w);
};

/// The processor roads of the loops below.
enum class SamplingRoad { Sse2, Avx2 };

/// Whether this processor runs road.
bool samplingRoadRuns(SamplingRoad road);
/// The road the loops take (the widest that runs, unless a test forced one); the other pixel
/// loops with roads of their own follow it.
SamplingRoad samplingRoad();
/// Every later call takes road (which must run here); for tests only.
void forceSamplingRoadForTesting(SamplingRoad road);

/// count R,G,B,A pixels of a line blended with the line stride bytes below it (weight wy of
/// kWeightOne) into values scaled by kWeightOne.
void blendLines(const uint8_t* top, size_t stride, int wy, int count, int16_t* out);

/// Samples output columns [from, to) of a frame line from its blended picture line
/// (starting at picture column left) into the B,G,R,X bytes of out (the whole line).
void sampleLineBgrx(const int16_t* line, int left, const ColumnMap& map, int from, int to,
                    uint8_t* out);

/// The same as R,G,B,A floats (alpha 255) into out (the whole line).
void sampleLineFloat(const int16_t* line, int left, const ColumnMap& map, int from, int to,
                     float* out);

/// The columns of a see-through (premultiplied) picture's blended line laid over the opaque
/// colour under (R,G,B, 0..255): the sample unrounded plus under times what its alpha leaves,
/// as the picture's general loop lays it, into B,G,R,X bytes or R,G,B,A floats (alpha 255).
void sampleLineOverBgrx(const int16_t* line, int left, const ColumnMap& map, int from, int to,
                        const float under[3], uint8_t* out);
void sampleLineOverFloat(const int16_t* line, int left, const ColumnMap& map, int from, int to,
                         const float under[3], float* out);

}  // namespace quorvane
