// quorvane/line_sampling.cpp: the SSE2 road of the line sampling loops (four pixels a step
// for the blend, one for the columns) and the choice of road, made once per process. The
// float columns of see-through pictures over their background, rare, take SSE2 alone.
#include "platform/moviedisc/core/line_sampling.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/kvr/nodekit/processor_features.h"
#include "platform/moviedisc/core/line_sampling_avx2.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvane {

// Resamples pictures line by line in fixed point, in two passes. A blend first mixes two
// neighbouring byte lines into one line of 16-bit sums; the column loops then mix two neighbouring
// pixels of that line for each output column, at places and weights looked up in a ColumnMap. The
// map must be sized by reset before set fills its columns. Each pass multiplies by weights that
// add up to kWeightOne, so whole results come from a shift by 14 and unrounded ones from a
// division by kWeightOne squared. Public calls mostly go through a table of functions picked on
// first use.
void ColumnMap::reset(int first, int end) {
    x0 = first;
    const size_t count = size_t(end > first ? end - first : 0);
    pixel.resize(count);
    pair.resize(count);
    spread.resize((count + 7) / 8 * 32);
}

// Expects x within the range given to reset, as nothing grows here. Weight w goes to pixel p + 1
// and the rest to p, so w = 0 takes p alone.
void ColumnMap::set(int x, int p, int w) {
    const size_t column = size_t(x - x0);
    pixel[column] = p;
    // The left pixel's weight sits in the low half and the right one's in the high half, the order
    // in which _mm_madd_epi16 meets the interleaved pixels.
    pair[column] = int32_t(uint32_t(w) << 16 | uint32_t(kWeightOne - w));
    const size_t j = column % 8;
    // Every eight columns share 32 integers, four copies a column, with columns j and j + 4 side
    // by side in one run of eight. Column 13 has j = 5 in the second block, so it starts at 32 + 8
    // + 4 = 44.
    int32_t* to = &spread[column / 8 * 32 + j % 4 * 8 + j / 4 * 4];
    std::fill(to, to + 4, pair[column]);
}

namespace {

// Both lines are read even when wy is 0, so the one at top + stride must exist.
void blendLinesSse2(const uint8_t* top, size_t stride, int wy, int count, int16_t* out) {
    const uint8_t* bottom = top + stride;
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i keep = _mm_set1_epi16(int16_t(kWeightOne - wy)),
                  take = _mm_set1_epi16(int16_t(wy));
    for (; i + 4 <= count; i += 4) {  // four pixels a step
        const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + size_t(i) * 4));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + size_t(i) * 4));
        // Keeping only the low 16 bits of each product loses nothing: the weights add up to 128,
        // so a sum is at most 255 * 128 = 32640, which still fits a signed 16-bit value.
        const __m128i low = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(t, zero), keep),
                                          _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), take));
        const __m128i high = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(t, zero), keep),
                                           _mm_mullo_epi16(_mm_unpackhi_epi8(b, zero), take));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + size_t(i) * 4), low);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + size_t(i) * 4 + 8), high);
    }
#endif
    // Finishes the pixels left over from the steps of four, such as the last 2 of 10, or does the
    // whole line where there is no SSE2.
    for (size_t k = size_t(i) * 4; k < size_t(count) * 4; ++k)
        out[k] = int16_t(top[k] * (kWeightOne - wy) + bottom[k] * wy);
}

inline int sampleColumn(const int16_t* p, int32_t pair, int k) {
    const int w = pair >> 16;
    // Adding half of 1 << 14 rounds to nearest. Bytes 100 and 201 blended half and half give
    // 19264; with w = 0 that becomes 19264 * 128 = 2465792, or 150.5, and comes out as 151.
    return (p[k] * (kWeightOne - w) + p[k + 4] * w + (1 << 13)) >> 14;
}

#if defined(__SSE2__)
/// sampleColumn of the four channels at once, as R,G,B,A 32-bit integers.
inline __m128i sampleColumns(const int16_t* p, int32_t pair) {
    // Loads two whole pixels, so the line must hold the pixel after the map's one even where its
    // weight is 0.
    const __m128i both = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i v =
        _mm_madd_epi16(_mm_unpacklo_epi16(both, _mm_srli_si128(both, 8)), _mm_set1_epi32(pair));
    return _mm_srai_epi32(_mm_add_epi32(v, _mm_set1_epi32(1 << 13)), 14);
}
#endif

void sampleLineBgrxSse2(const int16_t* line, int left, const ColumnMap& map, int from, int to,
                        uint8_t* out) {
    const int* pixel = map.pixel.data();
    const int32_t* pair = map.pair.data();
    for (int x = from; x < to; ++x) {
        const int column = x - map.x0;
        // The line begins at source pixel left, which must not lie beyond the map's pixel: pixel
        // 120 with left 100 starts at value 80. The output, by contrast, is indexed by x itself,
        // not from the start of the range.
        const int16_t* p = line + size_t(pixel[column] - left) * 4;
#if defined(__SSE2__)
        __m128i v = sampleColumns(p, pair[column]);
        // Swaps red and blue to get B,G,R,A; the mask below then clears the fourth byte, as the
        // plain branch does.
        v = _mm_shuffle_epi32(v, _MM_SHUFFLE(3, 0, 1, 2));
        v = _mm_packus_epi16(_mm_packs_epi32(v, v), v);
        const uint32_t bytes = uint32_t(_mm_cvtsi128_si32(v)) & 0x00FFFFFFu;
        std::memcpy(out + size_t(x) * 4, &bytes, 4);
#else
        uint8_t* d = out + size_t(x) * 4;
        d[0] = uint8_t(sampleColumn(p, pair[column], 2));
        d[1] = uint8_t(sampleColumn(p, pair[column], 1));
        d[2] = uint8_t(sampleColumn(p, pair[column], 0));
        d[3] = 0;
#endif
    }
}

void sampleLineFloatSse2(const int16_t* line, int left, const ColumnMap& map, int from, int to,
                         float* out) {
    for (int x = from; x < to; ++x) {
        const int column = x - map.x0;
        const int16_t* p = line + size_t(map.pixel[size_t(column)] - left) * 4;
        float* d = out + size_t(x) * 4;
#if defined(__SSE2__)
        _mm_storeu_ps(d, _mm_cvtepi32_ps(sampleColumns(p, map.pair[size_t(column)])));
#else
        for (int k = 0; k < 3; ++k)
            d[k] = float(sampleColumn(p, map.pair[size_t(column)], k));
#endif
        // Overwrites the sampled alpha, so this loop suits opaque pictures only.
        d[3] = 255.f;
    }
}

/// A column's sample as R,G,B,A floats, unrounded, laid over under (R,G,B,255) by what its
/// alpha leaves; the plain form does the same float operations in the same order.
#if defined(__SSE2__)
inline __m128 sampleOver(const int16_t* p, int32_t pair, __m128 under) {
    const __m128i both = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i sum =
        _mm_madd_epi16(_mm_unpacklo_epi16(both, _mm_srli_si128(both, 8)), _mm_set1_epi32(pair));
    // The sums stay below 1 << 24, so turning them into floats is exact.
    const __m128 c =
        _mm_mul_ps(_mm_cvtepi32_ps(sum), _mm_set1_ps(1.f / float(kWeightOne * kWeightOne)));
    // The colour is already multiplied by its alpha and is added whole; only what lies under is
    // scaled. An alpha of 51 leaves 1 - 51 / 255 = 0.8, so an under value of 200 adds 160.
    const __m128 keep =
        _mm_sub_ps(_mm_set1_ps(1.f),
                   _mm_div_ps(_mm_shuffle_ps(c, c, _MM_SHUFFLE(3, 3, 3, 3)), _mm_set1_ps(255.f)));
    return _mm_add_ps(c, _mm_mul_ps(under, keep));
}
#else
inline void sampleOver(const int16_t* p, int32_t pair, const float under[3], float* out) {
    const int w = pair >> 16;
    float c[4];
    for (int k = 0; k < 4; ++k)
        c[k] =
            float(p[k] * (kWeightOne - w) + p[k + 4] * w) * (1.f / float(kWeightOne * kWeightOne));
    const float keep = 1.f - c[3] / 255.f;
    for (int k = 0; k < 3; ++k)
        out[k] = c[k] + under[k] * keep;
}
#endif

void sampleLineOverBgrxSse2(const int16_t* line, int left, const ColumnMap& map, int from, int to,
                            const float under[3], uint8_t* out) {
#if defined(__SSE2__)
    const __m128 below = _mm_setr_ps(under[0], under[1], under[2], 255.f);
    const __m128 low = _mm_setzero_ps(), high = _mm_set1_ps(255.f), half = _mm_set1_ps(0.5f);
#endif
    for (int x = from; x < to; ++x) {
        const int column = x - map.x0;
        const int16_t* p = line + size_t(map.pixel[size_t(column)] - left) * 4;
        uint8_t* d = out + size_t(x) * 4;
#if defined(__SSE2__)
        const __m128 v =
            _mm_min_ps(_mm_max_ps(sampleOver(p, map.pair[size_t(column)], below), low), high);
        // Truncating after adding a half matches the plain branch's cast; a rounding conversion
        // would send halves to the even number instead.
        __m128i q =
            _mm_shuffle_epi32(_mm_cvttps_epi32(_mm_add_ps(v, half)), _MM_SHUFFLE(3, 0, 1, 2));
        q = _mm_packus_epi16(_mm_packs_epi32(q, q), q);
        const uint32_t bytes = uint32_t(_mm_cvtsi128_si32(q)) & 0x00FFFFFFu;
        std::memcpy(d, &bytes, 4);
#else
        float c[3];
        sampleOver(p, map.pair[size_t(column)], under, c);
        for (int k = 0; k < 3; ++k)
            d[2 - k] = uint8_t(std::clamp(c[k], 0.f, 255.f) + 0.5f);
        d[3] = 0;
#endif
    }
}

/// The AVX2 loop avx2(from, to, first, end) for the whole steps of the map within [from, to),
/// the SSE2 one sse2(from, to) for the columns either side.
template <class Avx2, class Sse2> void sampleLineAvx2Road(int from, int to, Avx2 avx2, Sse2 sse2) {
    // Starting both at to means that an AVX2 loop which finds no whole step, and leaves them
    // alone, hands the full range to the first SSE2 call and an empty one to the second. Were it
    // to report 8 and 24 for columns 3 to 30, SSE2 would do 3 to 8 and 24 to 30.
    int first = to, end = to;
    avx2(from, to, first, end);
    sse2(from, first);
    sse2(end, to);
}

void sampleLineBgrxAvx2Road(const int16_t* line, int left, const ColumnMap& map, int from, int to,
                            uint8_t* out) {
    sampleLineAvx2Road(
        from, to,
        [&](int a, int b, int& first, int& end) {
            sampleLineBgrxAvx2(line, left, map, a, b, out, first, end);
        },
        [&](int a, int b) { sampleLineBgrxSse2(line, left, map, a, b, out); });
}

void sampleLineFloatAvx2Road(const int16_t* line, int left, const ColumnMap& map, int from, int to,
                             float* out) {
    sampleLineAvx2Road(
        from, to,
        [&](int a, int b, int& first, int& end) {
            sampleLineFloatAvx2(line, left, map, a, b, out, first, end);
        },
        [&](int a, int b) { sampleLineFloatSse2(line, left, map, a, b, out); });
}

void sampleLineOverBgrxAvx2Road(const int16_t* line, int left, const ColumnMap& map, int from,
                                int to, const float under[3], uint8_t* out) {
    sampleLineAvx2Road(
        from, to,
        [&](int a, int b, int& first, int& end) {
            sampleLineOverBgrxAvx2(line, left, map, a, b, under, out, first, end);
        },
        [&](int a, int b) { sampleLineOverBgrxSse2(line, left, map, a, b, under, out); });
}

// One full set of loops; the two tables below fill it by position, so their order must follow
// these fields.
struct Road {
    void (*blend)(const uint8_t*, size_t, int, int, int16_t*);
    void (*sampleBgrx)(const int16_t*, int, const ColumnMap&, int, int, uint8_t*);
    void (*sampleFloat)(const int16_t*, int, const ColumnMap&, int, int, float*);
    void (*sampleOverBgrx)(const int16_t*, int, const ColumnMap&, int, int, const float*, uint8_t*);
};

constexpr Road kSse2{blendLinesSse2, sampleLineBgrxSse2, sampleLineFloatSse2,
                     sampleLineOverBgrxSse2};
constexpr Road kAvx2{blendLinesAvx2, sampleLineBgrxAvx2Road, sampleLineFloatAvx2Road,
                     sampleLineOverBgrxAvx2Road};

const Road* roadFor(SamplingRoad road) { return road == SamplingRoad::Avx2 ? &kAvx2 : &kSse2; }

std::atomic<const Road*> g_road{nullptr};  // chosen on first use

// Threads that arrive together may each make the choice. Relaxed order is enough, since the
// pointer leads only to constant tables and no other data has to become visible with it.
const Road& road() {
    const Road* chosen = g_road.load(std::memory_order_relaxed);
    if (!chosen) {
        chosen =
            roadFor(samplingRoadRuns(SamplingRoad::Avx2) ? SamplingRoad::Avx2 : SamplingRoad::Sse2);
        g_road.store(chosen, std::memory_order_relaxed);
    }
    return *chosen;
}

}  // namespace

// The SSE2 road needs no processor check, because its loops fall back to plain code in builds
// without SSE2.
bool samplingRoadRuns(SamplingRoad road) {
    return road == SamplingRoad::Sse2 || kvr::nodekit::processorHasAvx2();
}

SamplingRoad samplingRoad() { return &road() == &kAvx2 ? SamplingRoad::Avx2 : SamplingRoad::Sse2; }

// Does not ask samplingRoadRuns, so the caller must do so first. The change holds for all threads
// from their next call on.
void forceSamplingRoadForTesting(SamplingRoad road) {
    g_road.store(roadFor(road), std::memory_order_relaxed);
}

void blendLines(const uint8_t* top, size_t stride, int wy, int count, int16_t* out) {
    road().blend(top, stride, wy, count, out);
}

void sampleLineBgrx(const int16_t* line, int left, const ColumnMap& map, int from, int to,
                    uint8_t* out) {
    road().sampleBgrx(line, left, map, from, to, out);
}

void sampleLineFloat(const int16_t* line, int left, const ColumnMap& map, int from, int to,
                     float* out) {
    road().sampleFloat(line, left, map, from, to, out);
}

void sampleLineOverBgrx(const int16_t* line, int left, const ColumnMap& map, int from, int to,
                        const float under[3], uint8_t* out) {
    road().sampleOverBgrx(line, left, map, from, to, under, out);
}

// Bypasses the table and leaves its colours unrounded and unclamped, unlike the byte form.
void sampleLineOverFloat(const int16_t* line, int left, const ColumnMap& map, int from, int to,
                         const float under[3], float* out) {
#if defined(__SSE2__)
    const __m128 below = _mm_setr_ps(under[0], under[1], under[2], 255.f);
#endif
    for (int x = from; x < to; ++x) {
        const int column = x - map.x0;
        const int16_t* p = line + size_t(map.pixel[size_t(column)] - left) * 4;
        float* d = out + size_t(x) * 4;
#if defined(__SSE2__)
        _mm_storeu_ps(d, sampleOver(p, map.pair[size_t(column)], below));
#else
        sampleOver(p, map.pair[size_t(column)], under, d);
#endif
        // The plain sampleOver writes three channels only, and the SSE2 one reaches 255 through
        // float steps; this makes it exact in both.
        d[3] = 255.f;
    }
}

}  // namespace quorvane
