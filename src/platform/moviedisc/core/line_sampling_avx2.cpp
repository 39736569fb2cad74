// quorvane/line_sampling_avx2.cpp: the AVX2 road of the line sampling loops. The blend
// multiplies byte pairs (pmaddubsw: the pixels moved to signed bytes, the weights as they
// are, the offset added back) and fetches the next line ahead; the columns are gathered two
// to a register, weighted by the map's pairs laid out for the purpose, and packed eight at a
// time as bytes or converted as floats. The sums are the SSE2 road's, exactly.
#include "platform/moviedisc/core/line_sampling_avx2.h"

#include <cstdint>

#include <immintrin.h>

namespace quorvane {

namespace {

#define QUORVANE_AVX2 __attribute__((target("avx2")))

QUORVANE_AVX2 inline __m256i loadTwo(uintptr_t low, uintptr_t high) {
    return _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(low))),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(high)), 1);
}

}  // namespace

QUORVANE_AVX2 void blendLinesAvx2(const uint8_t* top, size_t stride, int wy, int count,
                                  int16_t* out) {
    const uint8_t* bottom = top + stride;
    // (t - 128) * keep + (b - 128) * take lies within -16384..16256: no saturation.
    const __m256i flip = _mm256_set1_epi8(char(0x80));
    const __m256i weights = _mm256_set1_epi16(int16_t(wy << 8 | (kWeightOne - wy)));
    const __m256i offset = _mm256_set1_epi16(int16_t(128 * kWeightOne));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        // The line below, which the next frame line blends, is read from memory meanwhile.
        _mm_prefetch(reinterpret_cast<const char*>(bottom + stride + size_t(i) * 4 + 256),
                     _MM_HINT_T0);
        const __m256i t = _mm256_xor_si256(
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(top + size_t(i) * 4)), flip);
        const __m256i b = _mm256_xor_si256(
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bottom + size_t(i) * 4)), flip);
        // Pixels 0, 1 | 4, 5 and 2, 3 | 6, 7.
        const __m256i low =
            _mm256_add_epi16(_mm256_maddubs_epi16(weights, _mm256_unpacklo_epi8(t, b)), offset);
        const __m256i high =
            _mm256_add_epi16(_mm256_maddubs_epi16(weights, _mm256_unpackhi_epi8(t, b)), offset);
        __m128i* d = reinterpret_cast<__m128i*>(out + size_t(i) * 4);
        _mm_storeu_si128(d, _mm256_castsi256_si128(low));
        _mm_storeu_si128(d + 1, _mm256_castsi256_si128(high));
        _mm_storeu_si128(d + 2, _mm256_extracti128_si256(low, 1));
        _mm_storeu_si128(d + 3, _mm256_extracti128_si256(high, 1));
    }
    for (size_t k = size_t(i) * 4; k < size_t(count) * 4; ++k)
        out[k] = int16_t(top[k] * (kWeightOne - wy) + bottom[k] * wy);
}

namespace {

/// The map's whole steps of eight within [from, to) as for sampleLineBgrxAvx2; step(c,
/// sums) is called for each with c the step's first column from x0 and sums(j) giving the
/// sums of columns c + j and c + j + 4, R,G,B,A in 32 bits scaled by kWeightOne squared, in
/// the two halves.
template <class Step>
QUORVANE_AVX2 inline void forEachStep(const int16_t* line, int left, const ColumnMap& map, int from,
                                      int to, int& first, int& end, Step step) {
    // Whole steps of the map: columns x0 + 8g .. x0 + 8g + 7.
    const int g0 = (from - map.x0 + 7) / 8, g1 = (to - map.x0) / 8;
    first = end = to;
    if (g0 >= g1)
        return;
    first = map.x0 + g0 * 8, end = map.x0 + g1 * 8;
    const int* pixel = map.pixel.data();
    const int32_t* spread = map.spread.data();
    // The blended line as if it started at picture column 0 (addresses only).
    const uintptr_t base = reinterpret_cast<uintptr_t>(line) - uintptr_t(left) * 8;
    // A pixel's channels beside its right neighbour's: R0 R1 G0 G1 B0 B1 A0 A1.
    const __m256i pairs = _mm256_setr_epi8(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15, 0,
                                           1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15);
    for (int g = g0; g < g1; ++g) {
        const int c = g * 8;
        const int32_t* weights = spread + size_t(g) * 32;
        auto sums = [&](int j) QUORVANE_AVX2 {
            const __m256i p = _mm256_shuffle_epi8(
                loadTwo(base + size_t(pixel[c + j]) * 8, base + size_t(pixel[c + j + 4]) * 8),
                pairs);
            const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + j * 8));
            return _mm256_madd_epi16(p, w);
        };
        step(c, sums);
    }
}

/// Sums of forEachStep rounded to levels.
QUORVANE_AVX2 inline __m256i rounded(__m256i sums) {
    return _mm256_srai_epi32(_mm256_add_epi32(sums, _mm256_set1_epi32(1 << 13)), 14);
}

/// B,G,R,X in the order of the columns of a step packed by packSteps.
QUORVANE_AVX2 inline __m256i bgrxOrder() {
    return _mm256_setr_epi8(2, 1, 0, -128, 6, 5, 4, -128, 10, 9, 8, -128, 14, 13, 12, -128, 2, 1, 0,
                            -128, 6, 5, 4, -128, 10, 9, 8, -128, 14, 13, 12, -128);
}

/// Levels of columns j and j + 4 (level(j), j = 0..3) as the step's eight B,G,R,X pixels.
template <class Level> QUORVANE_AVX2 inline void storeStep(Level level, uint8_t* out) {
    // Columns 0, 1 | 4, 5 and 2, 3 | 6, 7, then 0..3 | 4..7 as bytes.
    const __m256i low = _mm256_packs_epi32(level(0), level(1));
    const __m256i high = _mm256_packs_epi32(level(2), level(3));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out),
                        _mm256_shuffle_epi8(_mm256_packus_epi16(low, high), bgrxOrder()));
}

}  // namespace

QUORVANE_AVX2 void sampleLineBgrxAvx2(const int16_t* line, int left, const ColumnMap& map, int from,
                                      int to, uint8_t* out, int& first, int& end) {
    forEachStep(line, left, map, from, to, first, end, [&](int c, auto sums) QUORVANE_AVX2 {
        storeStep([&](int j) QUORVANE_AVX2 { return rounded(sums(j)); },
                  out + size_t(map.x0 + c) * 4);
    });
}

QUORVANE_AVX2 void sampleLineOverBgrxAvx2(const int16_t* line, int left, const ColumnMap& map,
                                          int from, int to, const float under[3], uint8_t* out,
                                          int& first, int& end) {
    // The SSE2 road's float operations, two columns at a time.
    const __m256 below =
        _mm256_setr_ps(under[0], under[1], under[2], 255.f, under[0], under[1], under[2], 255.f);
    const __m256 scale = _mm256_set1_ps(1.f / float(kWeightOne * kWeightOne));
    const __m256 one = _mm256_set1_ps(1.f), full = _mm256_set1_ps(255.f),
                 zero = _mm256_setzero_ps(), half = _mm256_set1_ps(0.5f);
    forEachStep(line, left, map, from, to, first, end, [&](int c, auto sums) QUORVANE_AVX2 {
        storeStep(
            [&](int j) QUORVANE_AVX2 {
                const __m256 v = _mm256_mul_ps(_mm256_cvtepi32_ps(sums(j)), scale);
                const __m256 keep =
                    _mm256_sub_ps(one, _mm256_div_ps(_mm256_permute_ps(v, 0xFF), full));
                const __m256 laid = _mm256_add_ps(v, _mm256_mul_ps(below, keep));
                return _mm256_cvttps_epi32(
                    _mm256_add_ps(_mm256_min_ps(_mm256_max_ps(laid, zero), full), half));
            },
            out + size_t(map.x0 + c) * 4);
    });
}

QUORVANE_AVX2 void sampleLineFloatAvx2(const int16_t* line, int left, const ColumnMap& map,
                                       int from, int to, float* out, int& first, int& end) {
    // The sums as the SSE2 road's, alpha set to 255 after the conversion.
    const __m256 opaque = _mm256_setr_ps(0, 0, 0, 255.f, 0, 0, 0, 255.f);
    forEachStep(line, left, map, from, to, first, end, [&](int c, auto sums) QUORVANE_AVX2 {
        float* d = out + size_t(map.x0 + c) * 4;
        for (int j = 0; j < 4; ++j) {
            const __m256 v = _mm256_blend_ps(_mm256_cvtepi32_ps(rounded(sums(j))), opaque, 0x88);
            _mm_storeu_ps(d + j * 4, _mm256_castps256_ps128(v));
            _mm_storeu_ps(d + (j + 4) * 4, _mm256_extractf128_ps(v, 1));
        }
    });
}

}  // namespace quorvane
