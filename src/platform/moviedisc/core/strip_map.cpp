// quorvane/strip_map.cpp: the pixel loop of strip-mapped frames, split into line slices.
// A tap's position along the turn is the same for every pixel of its strip, so its half
// of the bilinear sample (the two source pixels and their weights) is worked out once a
// frame; each pixel only finds its position across.
#include "platform/moviedisc/core/strip_map.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/moviedisc/core/slices.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvane {

namespace {

/// How far ahead down a column source lines are fetched.
constexpr int kPrefetchLines = 8;

/// A tap with what every pixel of its strip needs worked out once a frame.
struct PreparedTap {
    const Layer* layer;
    int along0, along1;  // the two source strips, edges clamped
    float alongWeight;   // towards along1
    float inverseScale;  // source pixels per output pixel across
    float edge;          // coverage at the middle across, falling by 1 a pixel outwards
    float weight;
    float lift;
};

/// acc += w * (a + (b - a) * t) for four channels; out of the four-channel blend of the
/// tap's two strips at the two source pixels a0, a1 (strip along0) and b0, b1 (along1).
inline void accumulate(const float* a0, const float* a1, const float* b0, const float* b1,
                       float alongWeight, float acrossWeight, float w, float lift, float* acc) {
#if defined(__SSE2__)
    const __m128 wa = _mm_set1_ps(alongWeight), wc = _mm_set1_ps(acrossWeight);
    const __m128 first = _mm_add_ps(_mm_loadu_ps(a0),
                                    _mm_mul_ps(_mm_sub_ps(_mm_loadu_ps(b0), _mm_loadu_ps(a0)), wa));
    const __m128 second = _mm_add_ps(_mm_loadu_ps(a1),
                                     _mm_mul_ps(_mm_sub_ps(_mm_loadu_ps(b1), _mm_loadu_ps(a1)), wa));
    __m128 c = _mm_add_ps(first, _mm_mul_ps(_mm_sub_ps(second, first), wc));
    if (lift != 0) {
        // Colour towards white by lift, alpha kept: c * (1 - lift) + alpha * lift.
        alignas(16) float v[4];
        _mm_store_ps(v, c);
        const float white = v[3] * lift, keep = 1.f - lift;
        c = _mm_set_ps(v[3], v[2] * keep + white, v[1] * keep + white, v[0] * keep + white);
    }
    _mm_storeu_ps(acc, _mm_add_ps(_mm_loadu_ps(acc), _mm_mul_ps(c, _mm_set1_ps(w))));
#else
    float c[4];
    for (int k = 0; k < 4; ++k) {
        const float first = a0[k] + (b0[k] - a0[k]) * alongWeight;
        const float second = a1[k] + (b1[k] - a1[k]) * alongWeight;
        c[k] = first + (second - first) * acrossWeight;
    }
    if (lift != 0) {
        const float white = c[3] * lift, keep = 1.f - lift;
        for (int k = 0; k < 3; ++k)
            c[k] = c[k] * keep + white;
    }
    for (int k = 0; k < 4; ++k)
        acc[k] += w * c[k];
#endif
}

/// The two source pixels across at position `across` (pixel centres at .5), clamped to
/// [0, size), and the weight towards the second.
inline void acrossPair(float across, int size, int& p0, int& p1, float& weight) {
    const float s = std::clamp(across - 0.5f, 0.f, float(size - 1));
    p0 = int(s);
    p1 = std::min(p0 + 1, size - 1);
    weight = s - float(p0);
}

/// Adds one tap's sample at output position `pos` across (pixel centre) to acc.
inline void addTap(const PreparedTap& tap, float pos, float half, bool columns, float* acc) {
    const float offset = pos - half;
    const float cover = std::min(tap.edge - std::fabs(offset), 1.f);
    if (cover <= 0)
        return;
    const Layer& l = *tap.layer;
    const float across = half + offset * tap.inverseScale;
    int p0, p1;
    float wc;
    if (columns) {
        acrossPair(across, l.height, p0, p1, wc);
        const float *r0 = l.line(p0), *r1 = l.line(p1);
#if defined(__SSE2__)
        // Down a column the lines follow at a step too long for the processor to foresee.
        const int ahead = std::min(p1 + kPrefetchLines, l.height - 1);
        _mm_prefetch(reinterpret_cast<const char*>(l.line(ahead) + tap.along0 * 4), _MM_HINT_T0);
#endif
        accumulate(r0 + tap.along0 * 4, r1 + tap.along0 * 4, r0 + tap.along1 * 4,
                   r1 + tap.along1 * 4, tap.alongWeight, wc, tap.weight * cover, tap.lift, acc);
    } else {
        acrossPair(across, l.width, p0, p1, wc);
        const float *s0 = l.line(tap.along0), *s1 = l.line(tap.along1);
        accumulate(s0 + p0 * 4, s0 + p1 * 4, s1 + p0 * 4, s1 + p1 * 4, tap.alongWeight, wc,
                   tap.weight * cover, tap.lift, acc);
    }
}

}  // namespace

void StripMap::reset(int strips, bool columns) {
    m_columns = columns;
    m_first.clear();
    m_first.reserve(size_t(strips) + 1);
    m_first.push_back(0);
    m_taps.clear();
    m_taps.reserve(size_t(strips) * 2);
}

void drawStrips(const StripMap& map, Layer& out) {
    const bool columns = map.columns();
    const float half = float(columns ? out.height : out.width) / 2;
    const int strips = map.strips();
    std::vector<PreparedTap> taps;
    std::vector<uint32_t> first(size_t(strips) + 1, 0);
    for (int s = 0; s < strips; ++s) {
        for (const StripTap* t = map.begin(s); t != map.end(s); ++t) {
            const int size = columns ? t->layer->width : t->layer->height;
            PreparedTap p;
            p.layer = t->layer;
            acrossPair(t->along, size, p.along0, p.along1, p.alongWeight);
            p.inverseScale = 1.f / t->scale;
            p.edge = half * t->scale + 0.5f;
            p.weight = t->weight;
            p.lift = t->lift;
            taps.push_back(p);
        }
        first[size_t(s) + 1] = uint32_t(taps.size());
    }
    forEachSlice(out.height, [&](int from, int end) {
        for (int y = from; y < end; ++y)
            std::memset(out.line(y), 0, sizeof(float) * 4 * size_t(out.width));
        if (!columns) {
            for (int y = from; y < end; ++y)
                for (int x = 0; x < out.width; ++x)
                    for (uint32_t t = first[size_t(y)]; t < first[size_t(y) + 1]; ++t)
                        addTap(taps[t], float(x) + 0.5f, half, false, out.line(y) + size_t(x) * 4);
            return;
        }
        // Column by column down the slice: a column's source pixels follow each other at a
        // steady step through the layer, and the next column finds the same cache lines.
        for (int x = 0; x < out.width; ++x)
            for (uint32_t t = first[size_t(x)]; t < first[size_t(x) + 1]; ++t)
                for (int y = from; y < end; ++y)
                    addTap(taps[t], float(y) + 0.5f, half, true, out.line(y) + size_t(x) * 4);
    });
}

}  // namespace quorvane
