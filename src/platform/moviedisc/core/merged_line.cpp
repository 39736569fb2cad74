// quorvane/merged_line.cpp: SSE2, part of every x86-64 processor, so no road is chosen at
// run time; the plain loop covers the line's end and other processors.
#include "platform/moviedisc/core/merged_line.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvane {

namespace {

uint8_t component(float value) {
    return std::isnan(value) ? 0 : uint8_t(std::clamp(value, 0.f, 255.f) + 0.5f);
}

}  // namespace

void writeMergedBgrxPlain(const float* p, uint8_t* out, int width) {
    for (int x = 0; x < width; ++x) {
        for (int c = 0; c < 3; ++c)
            out[x * 4 + 2 - c] = component(p[x * 4 + c]);
        out[x * 4 + 3] = 0;
    }
}

void writeMergedBgrx(const float* p, uint8_t* out, int width) {
    int x = 0;
#if defined(__SSE2__)
    const __m128 low = _mm_setzero_ps(), high = _mm_set1_ps(255.f), half = _mm_set1_ps(0.5f);
    // Keeps B, G and R; X becomes 0 + 0.5, which rounds down to 0.
    const __m128 colour = _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1));
    auto pixel = [&](const float* at) {
        __m128 v = _mm_loadu_ps(at);
        v = _mm_shuffle_ps(v, v, _MM_SHUFFLE(3, 0, 1, 2));  // R,G,B,A to B,G,R,A
        v = _mm_and_ps(v, colour);
        // max(v, 0) gives 0 for a NaN, as the plain loop does.
        v = _mm_min_ps(_mm_max_ps(v, low), high);
        return _mm_cvttps_epi32(_mm_add_ps(v, half));
    };
    for (; x + 4 <= width; x += 4) {
        const float* at = p + size_t(x) * 4;
        const __m128i first = _mm_packs_epi32(pixel(at), pixel(at + 4));
        const __m128i second = _mm_packs_epi32(pixel(at + 8), pixel(at + 12));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + size_t(x) * 4),
                         _mm_packus_epi16(first, second));
    }
#endif
    writeMergedBgrxPlain(p + size_t(x) * 4, out + size_t(x) * 4, width - x);
}

}  // namespace quorvane
