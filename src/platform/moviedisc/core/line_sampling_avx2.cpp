// quorvane/line_sampling_avx2.cpp: the AVX2 road of the line sampling loops. The blend
// multiplies byte pairs (pmaddubsw: the pixels moved to signed bytes, the weights as they
// are, the offset added back) and fetches the next line ahead; the columns are gathered two
// to a register and packed eight at a time. The sums are the SSE2 road's, exactly.
#include "platform/moviedisc/core/line_sampling_avx2.h"

#include <immintrin.h>

namespace quorvane {

namespace {

#define QUORVANE_AVX2 __attribute__((target("avx2")))

QUORVANE_AVX2 inline __m256i loadTwo(const void* low, const void* high) {
    return _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadu_si128(static_cast<const __m128i*>(low))),
        _mm_loadu_si128(static_cast<const __m128i*>(high)), 1);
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

QUORVANE_AVX2 int sampleLineBgrxAvx2(const int16_t* line, int left, const ColumnMap& map, int from,
                                     int to, uint8_t* out) {
    const int* pixel = map.pixel.data();
    const int32_t* pair = map.pair.data();
    // A pixel's channels beside its right neighbour's: R0 R1 G0 G1 B0 B1 A0 A1.
    const __m256i pairs = _mm256_setr_epi8(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15, 0,
                                           1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15);
    const __m256i bgrx =
        _mm256_setr_epi8(2, 1, 0, -128, 6, 5, 4, -128, 10, 9, 8, -128, 14, 13, 12, -128, 2, 1, 0,
                         -128, 6, 5, 4, -128, 10, 9, 8, -128, 14, 13, 12, -128);
    const __m256i round = _mm256_set1_epi32(1 << 13);
    // Columns c + j and c + j + 4 as R,G,B,A 32-bit integers; weights the pairs of c..c + 7.
    auto columns = [&](int c, int j, __m256i weights) QUORVANE_AVX2 {
        const __m256i p = _mm256_shuffle_epi8(loadTwo(line + size_t(pixel[c + j] - left) * 4,
                                                      line + size_t(pixel[c + j + 4] - left) * 4),
                                              pairs);
        const __m256i w = _mm256_permutevar8x32_epi32(
            weights, _mm256_setr_epi32(j, j, j, j, j + 4, j + 4, j + 4, j + 4));
        return _mm256_srai_epi32(_mm256_add_epi32(_mm256_madd_epi16(p, w), round), 14);
    };
    int x = from;
    for (; x + 8 <= to; x += 8) {
        const int c = x - map.x0;
        const __m256i weights = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pair + c));
        // Columns 0, 1 | 4, 5 and 2, 3 | 6, 7, then 0..3 | 4..7 as bytes.
        const __m256i low = _mm256_packs_epi32(columns(c, 0, weights), columns(c, 1, weights));
        const __m256i high = _mm256_packs_epi32(columns(c, 2, weights), columns(c, 3, weights));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + size_t(x) * 4),
                            _mm256_shuffle_epi8(_mm256_packus_epi16(low, high), bgrx));
    }
    return x;
}

}  // namespace quorvane
