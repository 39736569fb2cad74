// quorvane/strip_map.cpp: the pixel loop of strip-mapped frames, split into line slices.
// A tap's position along the turn is the same for every pixel of its strip, so its half
// of the bilinear sample (the two source pixels and their weights) is worked out once a
// frame; each pixel only finds its position across. Layers are sampled in floats; byte
// frames in 16-bit integers with weights in 128ths, a pixel and its neighbour read as one
// eight-byte pair, which keeps them within two levels of the float sums at about half the
// processor time.
#include "platform/moviedisc/core/strip_map.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/moviedisc/core/line_sampling.h"
#include "platform/moviedisc/core/slices.h"

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace quorvane {

namespace {

/// Output columns drawn together, line by line.
constexpr int kColumnBlock = 128;

/// A layer the taps read: premultiplied R,G,B,A floats.
struct Picture {
    const float* pixels;
    int width, height;
    const float* at(int line, int column) const {
        return pixels + (size_t(line) * size_t(width) + size_t(column)) * 4;
    }
};

#if defined(__SSE2__)
inline __m128 load(const float* p) { return _mm_loadu_ps(p); }
#else
inline float channel(const float* p, int k) { return p[k]; }
#endif

/// What every pixel of a tap's strip needs across it, worked out once a frame.
struct TapAcross {
    float inverseScale;  // source pixels per output pixel across
    float edge;          // coverage at the middle across, falling by 1 a pixel outwards
    float weight;
    float lift;

    /// For strips whose middle across lies `half` pixels from their ends.
    TapAcross(const StripTap& t, float half)
        : inverseScale(1.f / t.scale), edge(half * t.scale + 0.5f), weight(t.weight), lift(t.lift) {
    }
};

/// A tap of a layer.
struct PreparedTap : TapAcross {
    using TapAcross::TapAcross;
    int picture;
    int along0, along1;  // the two source strips, edges clamped
    float alongWeight;   // towards along1
};

/// acc += w * (a + (b - a) * t) for four channels; out of the four-channel blend of the
/// tap's two strips at the two source pixels a0, a1 (strip along0) and b0, b1 (along1).
inline void accumulate(const float* a0, const float* a1, const float* b0, const float* b1,
                       float alongWeight, float acrossWeight, float w, float lift, float* acc) {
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
__attribute__((always_inline)) inline void addTap(const PreparedTap& tap, const Picture& l,
                                                  float pos, float half, bool columns, float* acc) {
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

/// Calls pixel(strip, pos, x, y) once for every pixel of a width x height frame, pos its
/// centre across the strips, in slices of lines. Columns go in blocks, line by line within
/// a block: the source lines that the columns of one output line need lie apart where a
/// face is scaled across, and a block keeps each of them to a short run of neighbouring
/// pixels that the next output line mostly reads again.
template <class Pixel> void forEachPixel(int width, int height, bool columns, Pixel pixel) {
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

/// The map's taps prepared by prepare(tap) into T, with the index of each strip's first.
template <class T, class Prepare>
void prepareTaps(const StripMap& map, Prepare prepare, std::vector<T>& taps,
                 std::vector<uint32_t>& first) {
    const int strips = map.strips();
    first.assign(size_t(strips) + 1, 0);
    for (int s = 0; s < strips; ++s) {
        for (const StripTap* t = map.begin(s); t != map.end(s); ++t)
            taps.push_back(prepare(*t));
        first[size_t(s) + 1] = uint32_t(taps.size());
    }
}

/// The map's pixels from two layers of the frame's size: store(x, y, acc) writes each
/// pixel's premultiplied R,G,B,A sum once.
template <class Store>
void drawFrom(const StripMap& map, const Picture (&pictures)[2], Store store) {
    const int width = pictures[0].width, height = pictures[0].height;
    const bool columns = map.columns();
    const float half = float(columns ? height : width) / 2;
    std::vector<PreparedTap> taps;
    std::vector<uint32_t> first;
    prepareTaps(
        map,
        [&](const StripTap& t) {
            PreparedTap p(t, half);
            p.picture = t.picture;
            acrossPair(t.along, columns ? width : height, p.along0, p.along1, p.alongWeight);
            return p;
        },
        taps, first);
    forEachPixel(width, height, columns, [&](int strip, float pos, int x, int y) {
        alignas(16) float acc[4] = {0, 0, 0, 0};
        for (uint32_t t = first[size_t(strip)]; t < first[size_t(strip) + 1]; ++t)
            addTap(taps[t], pictures[taps[t].picture], pos, half, columns, acc);
        store(x, y, acc);
    });
}

// The byte road.

constexpr int kWeightBits = 7;
static_assert(kWeightOne == 1 << kWeightBits, "the byte road weighs in the line sampling's 128ths");

/// A tap of a byte frame: its two source strips are read as one pair from along0 on. Its
/// coverage min(edge - |i + 0.5 - half|, 1) of output pixel i across is 1 in [fullFrom,
/// fullTo) and nothing outside [from, to).
struct ByteTap : TapAcross {
    using TapAcross::TapAcross;
    const uint8_t* picture;
    int along0;
    int alongWeight;  // towards along0 + 1, in 128ths
    int from, fullFrom, fullTo, to;
};

/// The first pixel of the pair that position (pixel centres at .5) falls between, clamped
/// to [0, size), and the weight of the second in 128ths. The last pixel is read as the
/// second of its pair, so that a pair never reaches past the picture (size >= 2).
inline void bytePair(float position, int size, int& first, int& weight) {
    const float s = std::clamp(position - 0.5f, 0.f, float(size - 1));
    first = std::min(int(s), size - 2);
    weight = int((s - float(first)) * kWeightOne + 0.5f);
}

/// The colour between two pixel pairs (each two neighbouring B,G,R,X pixels): `between`
/// weighs the second pair against the first, then `within` each pair's second pixel
/// against its first, both in 128ths. Channel k of the result is byte k's blend.
#if defined(__SSE2__)
inline __m128 blendPairs(const uint8_t* first, const uint8_t* second, int between, int within) {
    const __m128i zero = _mm_setzero_si128(), rounding = _mm_set1_epi16(kWeightOne / 2);
    auto lerp = [&](__m128i a, __m128i b, int w) {
        // (b - a) * w stays within 255 * 128: 16 bits hold it.
        const __m128i step = _mm_mullo_epi16(_mm_sub_epi16(b, a), _mm_set1_epi16(int16_t(w)));
        return _mm_add_epi16(a, _mm_srai_epi16(_mm_add_epi16(step, rounding), kWeightBits));
    };
    const __m128i a =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(first)), zero);
    const __m128i b =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(second)), zero);
    const __m128i pair = lerp(a, b, between);
    const __m128i colour = lerp(pair, _mm_srli_si128(pair, 8), within);
    return _mm_cvtepi32_ps(_mm_unpacklo_epi16(colour, zero));
}
#else
inline void blendPairs(const uint8_t* first, const uint8_t* second, int between, int within,
                       float* colour) {
    auto lerp = [](int a, int b, int w) {
        return a + (((b - a) * w + kWeightOne / 2) >> kWeightBits);
    };
    for (int k = 0; k < 4; ++k) {
        const int p0 = lerp(first[k], second[k], between);
        const int p1 = lerp(first[k + 4], second[k + 4], between);
        colour[k] = float(lerp(p0, p1, within));
    }
}
#endif

/// A tap's position across, stepped from output pixel to output pixel in 65536ths of a
/// picture pixel, and what each position reads.
struct AcrossSteps {
    static constexpr int kFraction = 16;

    /// From output pixel `from` on, for a tap across a picture of acrossSize pixels.
    AcrossSteps(const ByteTap& tap, int acrossSize, float half, int from) {
        constexpr double kOne = double(int64_t(1) << kFraction);
        // The position of pixel i's centre on the picture, less half a pixel (as bytePair).
        position = std::llround(
            (double(half) + (from + 0.5 - double(half)) * double(tap.inverseScale) - 0.5) * kOne);
        advance = std::llround(double(tap.inverseScale) * kOne);
        last = int64_t(acrossSize - 1) << kFraction;
        this->acrossSize = acrossSize;
    }
    /// The current pixel's first pixel across and the second's weight in 128ths; then steps.
    void next(int& across, int& weight) {
        const int64_t at = std::clamp<int64_t>(position, 0, last);
        across = std::min(int(at >> kFraction), acrossSize - 2);
        weight = int(((at - (int64_t(across) << kFraction)) +
                      (int64_t(1) << (kFraction - kWeightBits - 1))) >>
                     (kFraction - kWeightBits));
        position += advance;
    }

    int64_t position, advance, last;
    int acrossSize;
};

/// Adds a tap's share to the sums of the output pixels i in [from, to) of its strip, each
/// at coverage cover(i): pixel i's sum at acc + (i - first) * accStep. `strip` is the
/// tap's first source strip (its pair's first pixel on line or column 0), `step` the bytes
/// from one pixel across to the next.
template <bool Columns, class Cover>
inline void addByteTap(const ByteTap& tap, const uint8_t* strip, size_t step, size_t stride,
                       AcrossSteps across, int from, int to, Cover cover, float* acc, int first,
                       size_t accStep) {
    for (int i = from; i < to; ++i) {
        int at, acrossWeight;
        across.next(at, acrossWeight);
        // Columns: the pairs lie along the turn, on two lines across; lines: the pairs
        // lie across, on the two lines along the turn.
        const uint8_t* a = strip + size_t(at) * step;
        const int between = Columns ? acrossWeight : tap.alongWeight;
        const int within = Columns ? tap.alongWeight : acrossWeight;
        const float w = tap.weight * cover(i);
        float* sum = acc + size_t(i - first) * accStep;
#if defined(__SSE2__)
        __m128 c = blendPairs(a, a + stride, between, within);
        if (tap.lift != 0)  // towards white by lift
            c = _mm_add_ps(_mm_mul_ps(c, _mm_set1_ps(1.f - tap.lift)),
                           _mm_set1_ps(255.f * tap.lift));
        _mm_storeu_ps(sum, _mm_add_ps(_mm_loadu_ps(sum), _mm_mul_ps(c, _mm_set1_ps(w))));
#else
        float c[4];
        blendPairs(a, a + stride, between, within, c);
        for (int k = 0; k < 4; ++k)
            sum[k] += w * (c[k] * (1.f - tap.lift) + 255.f * tap.lift);
#endif
    }
}

#if defined(__SSE2__)
#define QUORVANE_STRIP_AVX2 __attribute__((target("avx2")))

/// a + (b - a) * w in 128ths, rounded, per 16-bit channel (as blendPairs).
QUORVANE_STRIP_AVX2 inline __m256i lerpAvx2(__m256i a, __m256i b, __m256i w) {
    const __m256i step = _mm256_mullo_epi16(_mm256_sub_epi16(b, a), w);
    return _mm256_add_epi16(
        a,
        _mm256_srai_epi16(_mm256_add_epi16(step, _mm256_set1_epi16(kWeightOne / 2)), kWeightBits));
}
/// low in the lower half's eight channels, high in the upper's.
QUORVANE_STRIP_AVX2 inline __m256i halvesAvx2(int low, int high) {
    return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_set1_epi16(int16_t(low))),
                                   _mm_set1_epi16(int16_t(high)), 1);
}
/// The pixel pairs at low and high, widened to 16 bits, one to each half.
QUORVANE_STRIP_AVX2 inline __m256i pairsAvx2(const uint8_t* low, const uint8_t* high) {
    return _mm256_cvtepu8_epi16(
        _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(low)),
                           _mm_loadl_epi64(reinterpret_cast<const __m128i*>(high))));
}

/// The same two output pixels at a time, one to each half of the registers: the SSE2
/// road's integer blends and float sums, exactly (no fused multiply-add).
template <bool Columns, class Cover>
QUORVANE_STRIP_AVX2 void addByteTapAvx2(const ByteTap& tap, const uint8_t* strip, size_t step,
                                        size_t stride, AcrossSteps across, int from, int to,
                                        Cover cover, float* acc, int first, size_t accStep) {
    const __m256 keep = _mm256_set1_ps(1.f - tap.lift), white = _mm256_set1_ps(255.f * tap.lift);
    int i = from;
    for (; i + 2 <= to; i += 2) {
        int at0, weight0, at1, weight1;
        across.next(at0, weight0);
        across.next(at1, weight1);
        const uint8_t* a0 = strip + size_t(at0) * step;
        const uint8_t* a1 = strip + size_t(at1) * step;
        const __m256i between =
            Columns ? halvesAvx2(weight0, weight1) : _mm256_set1_epi16(int16_t(tap.alongWeight));
        const __m256i within =
            Columns ? _mm256_set1_epi16(int16_t(tap.alongWeight)) : halvesAvx2(weight0, weight1);
        const __m256i pair =
            lerpAvx2(pairsAvx2(a0, a1), pairsAvx2(a0 + stride, a1 + stride), between);
        const __m256i colour = lerpAvx2(pair, _mm256_srli_si256(pair, 8), within);
        __m256 c = _mm256_cvtepi32_ps(_mm256_unpacklo_epi16(colour, _mm256_setzero_si256()));
        if (tap.lift != 0)
            c = _mm256_add_ps(_mm256_mul_ps(c, keep), white);
        const float w0 = tap.weight * cover(i), w1 = tap.weight * cover(i + 1);
        const __m256 shares = _mm256_mul_ps(
            c, _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_set1_ps(w0)), _mm_set1_ps(w1), 1));
        float* sum0 = acc + size_t(i - first) * accStep;
        float* sum1 = sum0 + accStep;
        _mm_storeu_ps(sum0, _mm_add_ps(_mm_loadu_ps(sum0), _mm256_castps256_ps128(shares)));
        _mm_storeu_ps(sum1, _mm_add_ps(_mm_loadu_ps(sum1), _mm256_extractf128_ps(shares, 1)));
    }
    addByteTap<Columns>(tap, strip, step, stride, across, i, to, cover, acc, first, accStep);
}
#endif

/// Writes `count` pixels' sums (four floats each) over black as B,G,R,X bytes: the sum is
/// the colour.
inline void storeByteSums(const float* sums, int count, uint8_t* d) {
    int i = 0;
#if defined(__SSE2__)
    const __m128 zero = _mm_setzero_ps(), white = _mm_set1_ps(255.f);
    auto channels = [&](int k) {
        return _mm_cvtps_epi32(_mm_min_ps(_mm_max_ps(_mm_loadu_ps(sums + k * 4), zero), white));
    };
    const __m128i colour = _mm_set1_epi32(0x00FFFFFF);
    for (; i + 4 <= count; i += 4, sums += 16, d += 16) {
        const __m128i q = _mm_packus_epi16(_mm_packs_epi32(channels(0), channels(1)),
                                           _mm_packs_epi32(channels(2), channels(3)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_and_si128(q, colour));
    }
    for (; i < count; ++i, sums += 4, d += 4) {
        __m128i q = channels(0);
        q = _mm_packus_epi16(_mm_packs_epi32(q, q), q);
        const uint32_t bgr = uint32_t(_mm_cvtsi128_si32(q)) & 0x00FFFFFFu;
        std::memcpy(d, &bgr, 4);
    }
#else
    for (; i < count; ++i, sums += 4, d += 4) {
        for (int k = 0; k < 3; ++k)
            d[k] = uint8_t(std::clamp(sums[k], 0.f, 255.f) + 0.5f);
        d[3] = 0;
    }
#endif
}

/// Columns drawn together in a byte frame and the lines of one pass over them: a pass's
/// sums and the source lines it reads stay in the first-level cache, and its output is a
/// cache line wide.
constexpr int kStripGroup = 16, kLineBand = 64;

/// The map's pixels from two opaque B,G,R,X frames into out (black where no tap reaches).
/// Each tap adds its share to its strip's sums over the pixels it covers, worked out once
/// for the tap, so that only its soft ends weigh coverage. Lines go one by one; columns in
/// groups, a band of lines at a time.
void drawBytes(const StripMap& map, const uint8_t* const (&pictures)[2], uint8_t* out, int width,
               int height) {
    const bool columns = map.columns();
    const int acrossSize = columns ? height : width;
    const float half = float(acrossSize) / 2;
    const size_t stride = size_t(width) * 4;
    // Pixel i of strip s lies at s * stripStep + i * step; `stride` always leads to the
    // line of a pair's second pixels.
    const size_t step = columns ? stride : 4, stripStep = columns ? 4 : stride;
    std::vector<ByteTap> taps;
    std::vector<uint32_t> first;
    prepareTaps(
        map,
        [&](const StripTap& t) {
            ByteTap p(t, half);
            p.picture = pictures[t.picture];
            bytePair(t.along, columns ? width : height, p.along0, p.alongWeight);
            // The first pixel whose centre lies beyond `offset` from the middle.
            auto index = [&](float offset) {
                return std::clamp(int(std::ceil(half + offset - 0.5f)), 0, acrossSize);
            };
            p.from = index(-p.edge);
            p.to = std::max(p.from, index(p.edge));
            p.fullFrom = std::clamp(index(1 - p.edge), p.from, p.to);
            p.fullTo = std::clamp(index(p.edge - 1), p.fullFrom, p.to);
            return p;
        },
        taps, first);
    const int group = columns ? kStripGroup : 1, band = columns ? kLineBand : acrossSize;
    const int strips = map.strips(), groups = (strips + group - 1) / group;
    const size_t accStep = size_t(group) * 4;
    const bool avx2 = samplingRoad() == SamplingRoad::Avx2;
    forEachSlice(groups, [&](int fromGroup, int endGroup) {
        std::vector<float> acc(size_t(band) * accStep);
        for (int g = fromGroup; g < endGroup; ++g) {
            const int s0 = g * group, s1 = std::min(strips, s0 + group);
            for (int b0 = 0; b0 < acrossSize; b0 += band) {
                const int b1 = std::min(acrossSize, b0 + band);
                std::fill(acc.begin(), acc.end(), 0.f);
                for (int s = s0; s < s1; ++s) {
                    float* sums = acc.data() + size_t(s - s0) * 4;
                    for (uint32_t t = first[size_t(s)]; t < first[size_t(s) + 1]; ++t) {
                        const ByteTap& tap = taps[t];
                        const uint8_t* strip = tap.picture + size_t(tap.along0) * stripStep;
                        auto soft = [&](int i) {
                            return std::max(
                                0.f, std::min(tap.edge - std::fabs(float(i) + 0.5f - half), 1.f));
                        };
                        auto add = [&](int from, int to, auto cover) {
                            from = std::max(from, b0), to = std::min(to, b1);
                            if (from >= to)
                                return;
                            const AcrossSteps across(tap, acrossSize, half, from);
#if defined(__SSE2__)
                            if (avx2) {
                                if (columns)
                                    addByteTapAvx2<true>(tap, strip, step, stride, across, from, to,
                                                         cover, sums, b0, accStep);
                                else
                                    addByteTapAvx2<false>(tap, strip, step, stride, across, from,
                                                          to, cover, sums, b0, accStep);
                                return;
                            }
#endif
                            if (columns)
                                addByteTap<true>(tap, strip, step, stride, across, from, to, cover,
                                                 sums, b0, accStep);
                            else
                                addByteTap<false>(tap, strip, step, stride, across, from, to, cover,
                                                  sums, b0, accStep);
                        };
                        add(tap.from, tap.fullFrom, soft);
                        add(tap.fullFrom, tap.fullTo, [](int) { return 1.f; });
                        add(tap.fullTo, tap.to, soft);
                    }
                }
                // A band's pixels lie in runs: along each line of a column group, along the
                // line of a strip.
                if (columns)
                    for (int i = b0; i < b1; ++i)
                        storeByteSums(acc.data() + size_t(i - b0) * accStep, s1 - s0,
                                      out + size_t(i) * stride + size_t(s0) * 4);
                else
                    storeByteSums(acc.data(), b1 - b0, out + size_t(s0) * stride + size_t(b0) * 4);
            }
        }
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
    const Picture pictures[2] = {{outgoing.line(0), outgoing.width, outgoing.height},
                                 {incoming.line(0), incoming.width, incoming.height}};
    drawFrom(map, pictures, [&](int x, int y, const float* acc) {
        std::memcpy(out.line(y) + size_t(x) * 4, acc, sizeof(float) * 4);
    });
}

void drawStripsBgrx(const StripMap& map, const uint8_t* outgoing, const uint8_t* incoming,
                    uint8_t* out, int width, int height) {
    if (width >= 2 && height >= 2) {
        const uint8_t* const pictures[2] = {outgoing, incoming};
        drawBytes(map, pictures, out, width, height);
        return;
    }
    // Too narrow for pixel pairs: a frame of one line or column is sampled in floats.
    std::vector<float> floats[2];
    const uint8_t* bytes[2] = {outgoing, incoming};
    for (int i = 0; i < 2; ++i) {
        floats[i].resize(size_t(width) * size_t(height) * 4);
        for (size_t k = 0; k < floats[i].size(); ++k)
            floats[i][k] = k % 4 == 3 ? 255.f : float(bytes[i][k]);  // opaque
    }
    const Picture pictures[2] = {{floats[0].data(), width, height},
                                 {floats[1].data(), width, height}};
    drawFrom(map, pictures, [&](int x, int y, const float* acc) {
        uint8_t* d = out + (size_t(y) * size_t(width) + size_t(x)) * 4;
        for (int k = 0; k < 3; ++k)
            d[k] = uint8_t(std::clamp(acc[k], 0.f, 255.f) + 0.5f);
        d[3] = 0;
    });
}

}  // namespace quorvane
