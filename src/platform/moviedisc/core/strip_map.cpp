// quorvane/strip_map.cpp: the pixel loop of strip-mapped frames, split into line slices.
// A tap's position along the turn is the same for every pixel of its strip, so its half
// of the bilinear sample (the two source pixels and their weights) is worked out once a
// frame; each pixel only finds its position across.
#include "platform/moviedisc/core/strip_map.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/moviedisc/core/slices.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvane {

namespace {

/// Output columns drawn together, line by line.
constexpr int kColumnBlock = 128;

/// A picture the taps read: premultiplied R,G,B,A floats (a layer) or opaque B,G,R,X bytes
/// (read as alpha 255). Blends treat the three colour channels alike, whatever their order.
template <class T> struct Picture {
    const T* pixels;
    int width, height;
    const T* at(int line, int column) const {
        return pixels + (size_t(line) * size_t(width) + size_t(column)) * 4;
    }
};

#if defined(__SSE2__)
inline __m128 load(const float* p) { return _mm_loadu_ps(p); }
inline __m128 load(const uint8_t* p) {
    int32_t bytes;
    std::memcpy(&bytes, p, 4);
    const __m128i zero = _mm_setzero_si128();
    const __m128i v = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(bytes), zero), zero);
    // The fourth byte is no alpha: the picture is opaque.
    return _mm_cvtepi32_ps(_mm_insert_epi16(v, 255, 6));
}
#else
inline float channel(const float* p, int k) { return p[k]; }
inline float channel(const uint8_t* p, int k) { return k == 3 ? 255.f : float(p[k]); }
#endif

/// A tap with what every pixel of its strip needs worked out once a frame.
struct PreparedTap {
    int picture;
    int along0, along1;  // the two source strips, edges clamped
    float alongWeight;   // towards along1
    float inverseScale;  // source pixels per output pixel across
    float edge;          // coverage at the middle across, falling by 1 a pixel outwards
    float weight;
    float lift;
};

/// acc += w * (a + (b - a) * t) for four channels; out of the four-channel blend of the
/// tap's two strips at the two source pixels a0, a1 (strip along0) and b0, b1 (along1).
template <class T>
inline void accumulate(const T* a0, const T* a1, const T* b0, const T* b1, float alongWeight,
                       float acrossWeight, float w, float lift, float* acc) {
#if defined(__SSE2__)
    const __m128 wa = _mm_set1_ps(alongWeight), wc = _mm_set1_ps(acrossWeight);
    const __m128 first = _mm_add_ps(load(a0), _mm_mul_ps(_mm_sub_ps(load(b0), load(a0)), wa));
    const __m128 second = _mm_add_ps(load(a1), _mm_mul_ps(_mm_sub_ps(load(b1), load(a1)), wa));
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
        const float first = channel(a0, k) + (channel(b0, k) - channel(a0, k)) * alongWeight;
        const float second = channel(a1, k) + (channel(b1, k) - channel(a1, k)) * alongWeight;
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
template <class T>
__attribute__((always_inline)) inline void addTap(const PreparedTap& tap, const Picture<T>& l,
                                                  float pos, float half, bool columns,
                                                  float* acc) {
    const float offset = pos - half;
    const float cover = std::min(tap.edge - std::fabs(offset), 1.f);
    if (cover <= 0)
        return;
    const float across = half + offset * tap.inverseScale;
    int p0, p1;
    float wc;
    if (columns) {
        acrossPair(across, l.height, p0, p1, wc);
        accumulate(l.at(p0, tap.along0), l.at(p1, tap.along0), l.at(p0, tap.along1),
                   l.at(p1, tap.along1), tap.alongWeight, wc, tap.weight * cover, tap.lift, acc);
    } else {
        acrossPair(across, l.width, p0, p1, wc);
        accumulate(l.at(tap.along0, p0), l.at(tap.along0, p1), l.at(tap.along1, p0),
                   l.at(tap.along1, p1), tap.alongWeight, wc, tap.weight * cover, tap.lift, acc);
    }
}

/// The map's pixels from two pictures of the frame's size: store(x, y, acc) writes each
/// pixel's premultiplied R,G,B,A sum once.
template <class T, class Store>
void drawFrom(const StripMap& map, const Picture<T> (&pictures)[2], Store store) {
    const int width = pictures[0].width, height = pictures[0].height;
    const bool columns = map.columns();
    const float half = float(columns ? height : width) / 2;
    const int strips = map.strips();
    std::vector<PreparedTap> taps;
    std::vector<uint32_t> first(size_t(strips) + 1, 0);
    for (int s = 0; s < strips; ++s) {
        for (const StripTap* t = map.begin(s); t != map.end(s); ++t) {
            PreparedTap p;
            p.picture = t->picture;
            acrossPair(t->along, columns ? width : height, p.along0, p.along1, p.alongWeight);
            p.inverseScale = 1.f / t->scale;
            p.edge = half * t->scale + 0.5f;
            p.weight = t->weight;
            p.lift = t->lift;
            taps.push_back(p);
        }
        first[size_t(s) + 1] = uint32_t(taps.size());
    }
    // Each pixel gathers its taps and is written once. Columns go in blocks, line by line
    // within a block: the source lines that the columns of one output line need lie apart
    // where a face is scaled across, and a block keeps each of them to a short run of
    // neighbouring pixels that the next output line mostly reads again.
    auto pixel = [&](int strip, float pos, int x, int y) {
        alignas(16) float acc[4] = {0, 0, 0, 0};
        for (uint32_t t = first[size_t(strip)]; t < first[size_t(strip) + 1]; ++t)
            addTap(taps[t], pictures[taps[t].picture], pos, half, columns, acc);
        store(x, y, acc);
    };
    forEachSlice(height, [&](int from, int end) {
        if (!columns) {
            for (int y = from; y < end; ++y)
                for (int x = 0; x < width; ++x)
                    pixel(y, float(x) + 0.5f, x, y);
            return;
        }
        for (int x0 = 0; x0 < width; x0 += kColumnBlock)
            for (int y = from; y < end; ++y)
                for (int x = x0; x < std::min(width, x0 + kColumnBlock); ++x)
                    pixel(x, float(y) + 0.5f, x, y);
    });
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

void drawStrips(const StripMap& map, const Layer& outgoing, const Layer& incoming, Layer& out) {
    const Picture<float> pictures[2] = {{outgoing.line(0), outgoing.width, outgoing.height},
                                        {incoming.line(0), incoming.width, incoming.height}};
    drawFrom(map, pictures, [&](int x, int y, const float* acc) {
        std::memcpy(out.line(y) + size_t(x) * 4, acc, sizeof(float) * 4);
    });
}

void drawStripsBgrx(const StripMap& map, const uint8_t* outgoing, const uint8_t* incoming,
                    uint8_t* out, int width, int height) {
    const Picture<uint8_t> pictures[2] = {{outgoing, width, height}, {incoming, width, height}};
    drawFrom(map, pictures, [&](int x, int y, const float* acc) {
        // Over black: the premultiplied colour is the result.
        uint8_t* d = out + (size_t(y) * size_t(width) + size_t(x)) * 4;
        for (int k = 0; k < 3; ++k)
            d[k] = uint8_t(std::clamp(acc[k], 0.f, 255.f) + 0.5f);
        d[3] = 0;
    });
}

}  // namespace quorvane
