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
    /// Steps over `count` pixels.
    void skip(int count) { position += int64_t(count) * advance; }
    /// Whether the positions of the next `count` pixels, four steps at once, and the
    /// offsets of the pixels across (`step` bytes apart) stay well within 32 bits.
    bool fitsLanes(int count, size_t step) const {
        constexpr int64_t kLimit = int64_t(1) << 30;
        const int64_t end = position + int64_t(count) * advance;
        return std::abs(position) < kLimit && std::abs(end) < kLimit && last < kLimit &&
               std::abs(advance) < kLimit / 4 && int64_t(acrossSize) * int64_t(step) < kLimit;
    }
    /// Whether every position falls on a whole pixel: a weight of 0, or of kWeightOne where
    /// the last pixel is clamped to.
    bool wholePixels() const { return advance == int64_t(1) << kFraction && !(position & ((int64_t(1) << kFraction) - 1)); }

    int64_t position, advance, last;
    int acrossSize;
};

/// Where a tap's shares go. Most strips hold a single tap (a face seen whole, a page
/// unbroken), and a sum of one share is that share (0 + x is x): such a strip's pixels go
/// straight to the frame's bytes; the others are summed first.
struct SumsSink {
    float* acc;
    int first;  // pixel `first` across has its sum at acc
    size_t accStep;
    float* at(int i) const { return acc + size_t(i - first) * accStep; }
};
struct BytesSink {
    uint8_t* out;
    int first;  // pixel `first` across has its bytes at out
    size_t step;
    uint8_t* at(int i) const { return out + size_t(i - first) * step; }
};

#if defined(__SSE2__)
/// A pixel's sum as its four channels, clamped to bytes and rounded (as the frame stores it).
inline __m128i byteChannels(__m128 sum) {
    return _mm_cvtps_epi32(_mm_min_ps(_mm_max_ps(sum, _mm_setzero_ps()), _mm_set1_ps(255.f)));
}
/// A pixel's sum as B,G,R,X bytes over black.
inline uint32_t bgrxOf(__m128 sum) {
    __m128i q = byteChannels(sum);
    q = _mm_packus_epi16(_mm_packs_epi32(q, q), q);
    return uint32_t(_mm_cvtsi128_si32(q)) & 0x00FFFFFFu;
}
inline void put(SumsSink sink, int i, __m128 share) {
    float* sum = sink.at(i);
    _mm_storeu_ps(sum, _mm_add_ps(_mm_loadu_ps(sum), share));
}
inline void put(BytesSink sink, int i, __m128 share) {
    const uint32_t bgr = bgrxOf(share);
    std::memcpy(sink.at(i), &bgr, 4);
}
#else
inline void put(SumsSink sink, int i, const float* share) {
    float* sum = sink.at(i);
    for (int k = 0; k < 4; ++k)
        sum[k] += share[k];
}
inline void put(BytesSink sink, int i, const float* share) {
    uint8_t* d = sink.at(i);
    for (int k = 0; k < 3; ++k)
        d[k] = uint8_t(std::clamp(share[k], 0.f, 255.f) + 0.5f);
    d[3] = 0;
}
#endif

/// Puts a tap's share of the output pixels i in [from, to) of its strip, each at coverage
/// cover(i), into sink. `strip` is the tap's first source strip (its pair's first pixel on
/// line or column 0), `step` the bytes from one pixel across to the next.
template <bool Columns, class Cover, class Sink>
inline void addByteTap(const ByteTap& tap, const uint8_t* strip, size_t step, size_t stride,
                       AcrossSteps across, int from, int to, Cover cover, Sink sink) {
    for (int i = from; i < to; ++i) {
        int at, acrossWeight;
        across.next(at, acrossWeight);
        // Columns: the pairs lie along the turn, on two lines across; lines: the pairs
        // lie across, on the two lines along the turn.
        const uint8_t* a = strip + size_t(at) * step;
        const int between = Columns ? acrossWeight : tap.alongWeight;
        const int within = Columns ? tap.alongWeight : acrossWeight;
        const float w = tap.weight * cover(i);
#if defined(__SSE2__)
        __m128 c = blendPairs(a, a + stride, between, within);
        if (tap.lift != 0)  // towards white by lift
            c = _mm_add_ps(_mm_mul_ps(c, _mm_set1_ps(1.f - tap.lift)),
                           _mm_set1_ps(255.f * tap.lift));
        put(sink, i, _mm_mul_ps(c, _mm_set1_ps(w)));
#else
        float c[4], share[4];
        blendPairs(a, a + stride, between, within, c);
        for (int k = 0; k < 4; ++k)
            share[k] = w * (c[k] * (1.f - tap.lift) + 255.f * tap.lift);
        put(sink, i, share);
#endif
    }
}

#if defined(__SSE2__)
#define QUORVANE_STRIP_AVX2 __attribute__((target("avx2")))

/// Asks for the cache line after p's. A column group's pairs lie on lines in pages of their
/// own, where the processor's own prefetching stops: the next group (a face at about its
/// size reads the next sixteen pixels) then finds them fetched. An address, not a pointer:
/// it may lie past the picture.
inline void prefetchNextGroup(const uint8_t* p) {
    _mm_prefetch(reinterpret_cast<const char*>(reinterpret_cast<uintptr_t>(p) + 64), _MM_HINT_T0);
}

/// a + (b - a) * w in 128ths, rounded, per 16-bit channel (as blendPairs).
QUORVANE_STRIP_AVX2 inline __m256i lerpAvx2(__m256i a, __m256i b, __m256i w) {
    const __m256i step = _mm256_mullo_epi16(_mm256_sub_epi16(b, a), w);
    return _mm256_add_epi16(
        a,
        _mm256_srai_epi16(_mm256_add_epi16(step, _mm256_set1_epi16(kWeightOne / 2)), kWeightBits));
}
/// The pixel pairs at low and high, widened to 16 bits, one to each half.
QUORVANE_STRIP_AVX2 inline __m256i pairsAvx2(const uint8_t* low, const uint8_t* high) {
    return _mm256_cvtepu8_epi16(
        _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(low)),
                           _mm_loadl_epi64(reinterpret_cast<const __m128i*>(high))));
}

/// AcrossSteps four pixels at a time, in 32-bit lanes (where AcrossSteps::fitsLanes).
struct AcrossLanes {
    QUORVANE_STRIP_AVX2 explicit AcrossLanes(const AcrossSteps& s) {
        const int64_t p = s.position, a = s.advance;
        position = _mm_setr_epi32(int(p), int(p + a), int(p + 2 * a), int(p + 3 * a));
        advance = _mm_set1_epi32(int(4 * a));
        last = _mm_set1_epi32(int(s.last));
        lastPair = _mm_set1_epi32(s.acrossSize - 2);
    }
    /// The four pixels' first pixels across, and their weights in 128ths; then steps.
    QUORVANE_STRIP_AVX2 __m128i next(__m128i& weights) {
        constexpr int k = AcrossSteps::kFraction;
        const __m128i clamped = _mm_min_epi32(_mm_max_epi32(position, _mm_setzero_si128()), last);
        const __m128i first = _mm_min_epi32(_mm_srai_epi32(clamped, k), lastPair);
        const __m128i rest = _mm_sub_epi32(clamped, _mm_slli_epi32(first, k));
        position = _mm_add_epi32(position, advance);
        weights = _mm_srai_epi32(_mm_add_epi32(rest, _mm_set1_epi32(1 << (k - kWeightBits - 1))),
                                 k - kWeightBits);
        return first;
    }

    __m128i position, advance, last, lastPair;
};

/// byteChannels of two pixels, one in each half.
QUORVANE_STRIP_AVX2 inline __m256i byteChannelsAvx2(__m256 sums) {
    return _mm256_cvtps_epi32(
        _mm256_min_ps(_mm256_max_ps(sums, _mm256_setzero_ps()), _mm256_set1_ps(255.f)));
}
/// low in the lower half's four channels, high in the upper's.
QUORVANE_STRIP_AVX2 inline __m256 halvesAvx2(float low, float high) {
    return _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_set1_ps(low)), _mm_set1_ps(high), 1);
}

/// Shares of pixels i .. i + 3 (i, i + 1 in the halves of s01; i + 2, i + 3 in s23).
QUORVANE_STRIP_AVX2 inline void put4(SumsSink sink, int i, __m256 s01, __m256 s23) {
    put(sink, i, _mm256_castps256_ps128(s01));
    put(sink, i + 1, _mm256_extractf128_ps(s01, 1));
    put(sink, i + 2, _mm256_castps256_ps128(s23));
    put(sink, i + 3, _mm256_extractf128_ps(s23, 1));
}
QUORVANE_STRIP_AVX2 inline void put4(BytesSink sink, int i, __m256 s01, __m256 s23) {
    // As bgrxOf, four pixels at once.
    const __m256i words =
        _mm256_packs_epi32(byteChannelsAvx2(s01), byteChannelsAvx2(s23));  // 0 2 | 1 3
    const __m256i bytes =
        _mm256_and_si256(_mm256_packus_epi16(words, words), _mm256_set1_epi32(0x00FFFFFF));
    const __m128i q = _mm256_castsi256_si128(
        _mm256_permutevar8x32_epi32(bytes, _mm256_setr_epi32(0, 4, 1, 5, 0, 0, 0, 0)));
    if (sink.step == 4) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(sink.at(i)), q);
        return;
    }
    uint8_t* d = sink.at(i);
    const uint32_t b0 = uint32_t(_mm_cvtsi128_si32(q)), b1 = uint32_t(_mm_extract_epi32(q, 1));
    const uint32_t b2 = uint32_t(_mm_extract_epi32(q, 2)), b3 = uint32_t(_mm_extract_epi32(q, 3));
    std::memcpy(d, &b0, 4);
    std::memcpy(d + sink.step, &b1, 4);
    std::memcpy(d + 2 * sink.step, &b2, 4);
    std::memcpy(d + 3 * sink.step, &b3, 4);
}

/// The same four output pixels at a time: the SSE2 road's integer blends and float shares,
/// exactly (no fused multiply-add). Pixels i, i + 1 blend their pairs in the halves of one
/// register, i + 2, i + 3 in another; the blends within the pairs then take all four in one.
template <bool Columns, class Cover, class Sink>
QUORVANE_STRIP_AVX2 void addByteTapAvx2(const ByteTap& tap, const uint8_t* strip, size_t step,
                                        size_t stride, AcrossSteps across, int from, int to,
                                        Cover cover, Sink sink) {
    int i = from;
    if (across.fitsLanes(to - from, step)) {
        // Columns on whole lines (a page at its size): a pixel's pair blended with the next
        // line's at a weight of 0 or kWeightOne is the pair of that line or the next.
        const bool wholeLines = Columns && across.wholePixels();
        const __m128i stepLanes = _mm_set1_epi32(int(step));
        const __m256 keep = _mm256_set1_ps(1.f - tap.lift),
                     white = _mm256_set1_ps(255.f * tap.lift);
        const __m256i along = _mm256_set1_epi16(int16_t(tap.alongWeight));
        // Each pixel's weight (the low 16 bits of its lane) spread over its channels.
        const __m256i spread01 = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 4,
                                                  5, 4, 5, 4, 5, 4, 5, 4, 5, 4, 5, 4, 5, 4, 5);
        const __m256i spread23 =
            _mm256_setr_epi8(8, 9, 8, 9, 8, 9, 8, 9, 8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13,
                             12, 13, 12, 13, 12, 13, 12, 13, 12, 13);
        const __m256i spreadWithin =
            _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 8, 9, 8, 9, 8, 9, 8, 9, 4, 5, 4, 5, 4, 5, 4, 5,
                             12, 13, 12, 13, 12, 13, 12, 13);
        AcrossLanes lanes(across);
        for (; i + 4 <= to; i += 4) {
            __m128i weights;
            __m128i at = lanes.next(weights);
            if (wholeLines)
                at = _mm_add_epi32(at, _mm_srli_epi32(weights, kWeightBits));
            const __m128i offsets = _mm_mullo_epi32(at, stepLanes);
            const uint8_t* a[4] = {strip + uint32_t(_mm_cvtsi128_si32(offsets)),
                                   strip + uint32_t(_mm_extract_epi32(offsets, 1)),
                                   strip + uint32_t(_mm_extract_epi32(offsets, 2)),
                                   strip + uint32_t(_mm_extract_epi32(offsets, 3))};
            const __m256i both =
                _mm256_inserti128_si256(_mm256_castsi128_si256(weights), weights, 1);
            if (Columns)
                prefetchNextGroup(a[0]), prefetchNextGroup(a[2]);
            __m256i pair01 = pairsAvx2(a[0], a[1]), pair23 = pairsAvx2(a[2], a[3]);
            if (!wholeLines) {
                pair01 = lerpAvx2(pair01, pairsAvx2(a[0] + stride, a[1] + stride),
                                  Columns ? _mm256_shuffle_epi8(both, spread01) : along);
                pair23 = lerpAvx2(pair23, pairsAvx2(a[2] + stride, a[3] + stride),
                                  Columns ? _mm256_shuffle_epi8(both, spread23) : along);
            }
            // The pairs' first pixels and their second ones, pixels 0, 2 | 1, 3.
            const __m256i colour = lerpAvx2(
                _mm256_unpacklo_epi64(pair01, pair23), _mm256_unpackhi_epi64(pair01, pair23),
                Columns ? along : _mm256_shuffle_epi8(both, spreadWithin));
            __m256 c01 = _mm256_cvtepi32_ps(_mm256_unpacklo_epi16(colour, _mm256_setzero_si256()));
            __m256 c23 = _mm256_cvtepi32_ps(_mm256_unpackhi_epi16(colour, _mm256_setzero_si256()));
            if (tap.lift != 0) {
                c01 = _mm256_add_ps(_mm256_mul_ps(c01, keep), white);
                c23 = _mm256_add_ps(_mm256_mul_ps(c23, keep), white);
            }
            const float w0 = tap.weight * cover(i), w1 = tap.weight * cover(i + 1);
            const float w2 = tap.weight * cover(i + 2), w3 = tap.weight * cover(i + 3);
            put4(sink, i, _mm256_mul_ps(c01, halvesAvx2(w0, w1)),
                 _mm256_mul_ps(c23, halvesAvx2(w2, w3)));
        }
        across.skip(i - from);
    }
    addByteTap<Columns>(tap, strip, step, stride, across, i, to, cover, sink);
}
#endif

/// Writes `count` pixels' sums (four floats each) over black as B,G,R,X bytes: the sum is
/// the colour.
inline void storeByteSums(const float* sums, int count, uint8_t* d) {
    int i = 0;
#if defined(__SSE2__)
    auto channels = [&](int k) { return byteChannels(_mm_loadu_ps(sums + k * 4)); };
    const __m128i colour = _mm_set1_epi32(0x00FFFFFF);
    for (; i + 4 <= count; i += 4, sums += 16, d += 16) {
        const __m128i q = _mm_packus_epi16(_mm_packs_epi32(channels(0), channels(1)),
                                           _mm_packs_epi32(channels(2), channels(3)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_and_si128(q, colour));
    }
    for (; i < count; ++i, sums += 4, d += 4) {
        const uint32_t bgr = bgrxOf(_mm_loadu_ps(sums));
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

/// A run of neighbouring strips in a column group.
struct StripRun {
    int from, count;
};

/// The runs of set flags among flags[0, size) into runs; returns how many.
inline int runsOf(const bool* flags, int size, StripRun* runs) {
    int n = 0;
    for (int r0 = 0; r0 < size;) {
        if (!flags[r0]) {
            ++r0;
            continue;
        }
        int r1 = r0;
        while (r1 < size && flags[r1])
            ++r1;
        runs[n++] = {r0, r1 - r0};
        r0 = r1;
    }
    return n;
}

/// The map's pixels from two opaque B,G,R,X frames into out (black where no tap reaches).
/// Each tap puts its share into its strip's pixels it covers, worked out once for the tap,
/// so that only its soft ends weigh coverage; strips of more than one tap are summed
/// first. Lines go one by one; columns in groups, a band of lines at a time.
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
    const size_t accStep = size_t(group) * 4, lineBytes = size_t(group) * 4;
    const bool avx2 = samplingRoad() == SamplingRoad::Avx2;
    forEachSlice(groups, [&](int fromGroup, int endGroup) {
        std::vector<float> acc(size_t(band) * accStep);
        // Columns: a band's bytes gathered line by line, then written out a line's run at a
        // time; the frame's lines lie far apart.
        std::vector<uint8_t> bandBytes(columns ? size_t(band) * lineBytes : 0);
        for (int g = fromGroup; g < endGroup; ++g) {
            const int s0 = g * group, s1 = std::min(strips, s0 + group);
            bool summed[kStripGroup];
            for (int s = s0; s < s1; ++s)
                summed[s - s0] = first[size_t(s) + 1] - first[size_t(s)] > 1;
            StripRun runs[kStripGroup];
            const int summedRuns = runsOf(summed, s1 - s0, runs);
            const bool anySummed = summedRuns > 0;
            for (int b0 = 0; b0 < acrossSize; b0 += band) {
                const int b1 = std::min(acrossSize, b0 + band);
                if (anySummed)
                    std::fill(acc.begin(), acc.end(), 0.f);
                // A tap's share of the band's pixels of its strip, into sink.
                auto drawTap = [&](const ByteTap& tap, auto sink) {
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
                                                     cover, sink);
                            else
                                addByteTapAvx2<false>(tap, strip, step, stride, across, from, to,
                                                      cover, sink);
                            return;
                        }
#endif
                        if (columns)
                            addByteTap<true>(tap, strip, step, stride, across, from, to, cover,
                                             sink);
                        else
                            addByteTap<false>(tap, strip, step, stride, across, from, to, cover,
                                              sink);
                    };
                    add(tap.from, tap.fullFrom, soft);
                    add(tap.fullFrom, tap.fullTo, [](int) { return 1.f; });
                    add(tap.fullTo, tap.to, soft);
                };
                for (int s = s0; s < s1; ++s) {
                    const ByteTap* t0 = taps.data() + first[size_t(s)];
                    const ByteTap* t1 = taps.data() + first[size_t(s) + 1];
                    if (summed[s - s0]) {
                        for (const ByteTap* t = t0; t != t1; ++t)
                            drawTap(*t, SumsSink{acc.data() + size_t(s - s0) * 4, b0, accStep});
                        continue;
                    }
                    // A strip of one tap is black beyond its reach; one of none all black.
                    const BytesSink bytes =
                        columns ? BytesSink{bandBytes.data() + size_t(s - s0) * 4, b0, lineBytes}
                                : BytesSink{out + size_t(s) * stride, 0, 4};
                    const int reachFrom = t0 != t1 ? std::clamp(t0->from, b0, b1) : b1;
                    const int reachTo = t0 != t1 ? std::clamp(t0->to, reachFrom, b1) : b1;
                    for (int i = b0; i < reachFrom; ++i)
                        std::memset(bytes.at(i), 0, 4);
                    if (t0 != t1)
                        drawTap(*t0, bytes);
                    for (int i = reachTo; i < b1; ++i)
                        std::memset(bytes.at(i), 0, 4);
                }
                if (!columns) {
                    if (anySummed)
                        storeByteSums(acc.data(), b1 - b0, out + size_t(s0) * stride);
                    continue;
                }
                // A band's summed pixels lie in runs along each line of its column group.
                for (int i = b0; i < b1; ++i) {
                    uint8_t* line = bandBytes.data() + size_t(i - b0) * lineBytes;
                    for (const StripRun* r = runs; r != runs + summedRuns; ++r)
                        storeByteSums(acc.data() + size_t(i - b0) * accStep + size_t(r->from) * 4,
                                      r->count, line + size_t(r->from) * 4);
                    uint8_t* to = out + size_t(i) * stride + size_t(s0) * 4;
                    if (s1 - s0 == kStripGroup)  // a copy of known size, inlined
                        std::memcpy(to, line, kStripGroup * 4);
                    else
                        std::memcpy(to, line, size_t(s1 - s0) * 4);
                }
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
