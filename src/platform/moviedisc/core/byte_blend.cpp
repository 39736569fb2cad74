// quorvane/byte_blend.cpp: SSE2 where the machine has it (the x86-64 baseline), the same
// integer arithmetic in plain loops elsewhere; both give the same bytes. A moved picture's
// two lines are blended by the pictures' own line blend (line_sampling.h), whose roads
// give those bytes too.
#include "platform/moviedisc/core/byte_blend.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "platform/moviedisc/core/line_sampling.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvane {

namespace {

inline uint8_t mixed(int a, int b, int w) {
    return uint8_t((a * (kBlendOne - w) + b * w + kBlendOne / 2) >> 8);
}

#if defined(__SSE2__)
/// Two pixels (eight 16-bit channels) of a and b mixed by w (per channel).
inline __m128i mixed(__m128i a, __m128i b, __m128i w) {
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(kBlendOne), w);
    // At most 255 * 256 + 128: exact in unsigned 16 bits.
    const __m128i sum =
        _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(a, keep), _mm_mullo_epi16(b, w)),
                      _mm_set1_epi16(kBlendOne / 2));
    return _mm_srli_epi16(sum, 8);
}
#endif

}  // namespace

void blendBgrx(const uint8_t* a, const uint8_t* b, const uint16_t* weights, int count,
               uint8_t* out) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; x + 4 <= count; x += 4) {
        const size_t at = size_t(x) * 4;
        const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + at));
        const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + at));
        const __m128i w = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(weights + x));
        const __m128i pairs = _mm_unpacklo_epi16(w, w);  // w0 w0 w1 w1 w2 w2 w3 w3
        const __m128i low = mixed(_mm_unpacklo_epi8(va, zero), _mm_unpacklo_epi8(vb, zero),
                                  _mm_unpacklo_epi32(pairs, pairs));
        const __m128i high = mixed(_mm_unpackhi_epi8(va, zero), _mm_unpackhi_epi8(vb, zero),
                                   _mm_unpackhi_epi32(pairs, pairs));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), _mm_packus_epi16(low, high));
    }
#endif
    for (; x < count; ++x)
        for (size_t k = size_t(x) * 4; k < size_t(x) * 4 + 4; ++k)
            out[k] = mixed(a[k], b[k], weights[x]);
}

void blendBgrx(const uint8_t* a, const uint8_t* b, int weight, int count, uint8_t* out) {
    if (weight <= 0 || weight >= kBlendOne) {
        const uint8_t* from = weight <= 0 ? a : b;
        if (from != out)
            std::memmove(out, from, size_t(count) * 4);
        return;
    }
    size_t k = 0;
    const size_t bytes = size_t(count) * 4;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), w = _mm_set1_epi16(int16_t(weight));
    for (; k + 16 <= bytes; k += 16) {
        const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + k));
        const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + k));
        const __m128i low = mixed(_mm_unpacklo_epi8(va, zero), _mm_unpacklo_epi8(vb, zero), w);
        const __m128i high = mixed(_mm_unpackhi_epi8(va, zero), _mm_unpackhi_epi8(vb, zero), w);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k), _mm_packus_epi16(low, high));
    }
#endif
    for (; k < bytes; ++k)
        out[k] = mixed(a[k], b[k], weight);
}

MovedLine::MovedLine(int width)
    : m_width(width), m_sums(size_t(width) * 4), m_blended((size_t(width) + 2) * 4) {}

void MovedLine::clear() { std::fill(m_sums.begin(), m_sums.end(), 0); }

bool movedSourceOf(int width, int height, double dx, double dy, int y, MovedSource& s) {
    const double sy = y - dy, sx = -dx;  // source position of the pixel's top left neighbour
    s.iy = int(std::floor(sy)), s.ix = int(std::floor(sx));
    // Output columns whose neighbours ix + x or ix + x + 1 lie in the picture.
    s.from = std::clamp(-1 - s.ix, 0, width), s.to = std::clamp(width - s.ix, 0, width);
    s.sourceFrom = std::max(0, s.ix + s.from), s.sourceTo = std::min(width, s.ix + s.to + 1);
    return s.from < s.to && s.iy + 1 >= 0 && s.iy < height;
}

void MovedLine::add(const uint8_t* picture, int height, double dx, double dy, int y) {
    const int width = m_width;
    MovedSource source;
    if (!movedSourceOf(width, height, dx, dy, y, source))
        return;
    const int iy = source.iy, ix = source.ix, from = source.from, to = source.to;
    const int wy = int(std::lround((y - dy - iy) * kWeightOne));
    const int wx = int(std::lround((-dx - ix) * kWeightOne));
    // The two source lines blended (a missing one is black) where the line takes them, between
    // two zero pixels.
    const size_t stride = size_t(width) * 4;
    const uint8_t* top = iy >= 0 ? picture + size_t(iy) * stride : nullptr;
    const uint8_t* bottom = iy + 1 < height ? picture + size_t(iy + 1) * stride : nullptr;
    int16_t* line = m_blended.data() + 4;
    std::fill(m_blended.begin(), m_blended.begin() + 4, int16_t(0));
    std::fill(m_blended.end() - 4, m_blended.end(), int16_t(0));
    const size_t first = size_t(source.sourceFrom) * 4, end = size_t(source.sourceTo) * 4;
    if (top && bottom) {
        // Both lines: the pictures' own line blend (the same sums), on the widest road.
        blendLines(top + first, stride, wy, source.sourceTo - source.sourceFrom, line + first);
    } else {
        // One line: its pixels alone, weighted as they would be beside a black one.
        const uint8_t* only = top ? top : bottom;
        const int weight = top ? kWeightOne - wy : wy;
        size_t k = first;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128(), w = _mm_set1_epi16(int16_t(weight));
        for (; k + 16 <= end; k += 16) {
            const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(only + k));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(line + k),
                             _mm_mullo_epi16(_mm_unpacklo_epi8(t, zero), w));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(line + k + 8),
                             _mm_mullo_epi16(_mm_unpackhi_epi8(t, zero), w));
        }
#endif
        for (; k < end; ++k)
            line[k] = int16_t(only[k] * weight);
    }
    // Output column x takes blended columns ix + x (weight kWeightOne - wx) and ix + x + 1.
    int32_t* sums = m_sums.data();
    const int16_t* left = line + ptrdiff_t(ix) * 4;
#if defined(__SSE2__)
    const __m128i pair = _mm_set1_epi32(int32_t(uint32_t(wx) << 16 | uint32_t(kWeightOne - wx)));
    int x = from;
    for (; x + 2 <= to; x += 2) {
        // Columns x, x + 1 and x + 1, x + 2: each pixel's channels beside its right
        // neighbour's, for two pixels at once.
        const __m128i a =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(left + ptrdiff_t(x) * 4));
        const __m128i b =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(left + ptrdiff_t(x) * 4 + 4));
        __m128i* d = reinterpret_cast<__m128i*>(sums + size_t(x) * 4);
        _mm_storeu_si128(
            d, _mm_add_epi32(_mm_loadu_si128(d), _mm_madd_epi16(_mm_unpacklo_epi16(a, b), pair)));
        _mm_storeu_si128(d + 1, _mm_add_epi32(_mm_loadu_si128(d + 1),
                                              _mm_madd_epi16(_mm_unpackhi_epi16(a, b), pair)));
    }
    for (; x < to; ++x) {
        // The pixel and its right neighbour, channel by channel side by side.
        const __m128i both =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(left + ptrdiff_t(x) * 4));
        const __m128i v = _mm_madd_epi16(_mm_unpacklo_epi16(both, _mm_srli_si128(both, 8)), pair);
        __m128i* d = reinterpret_cast<__m128i*>(sums + size_t(x) * 4);
        _mm_storeu_si128(d, _mm_add_epi32(_mm_loadu_si128(d), v));
    }
#else
    for (int x = from; x < to; ++x) {
        const int16_t* p = left + ptrdiff_t(x) * 4;
        int32_t* d = sums + size_t(x) * 4;
        for (int c = 0; c < 4; ++c)
            d[c] += p[c] * (kWeightOne - wx) + p[c + 4] * wx;
    }
#endif
}

void MovedLine::write(uint8_t* out) const {
    constexpr int kShift = 14, kHalf = 1 << (kShift - 1);  // 128 * 128
    const int32_t* sums = m_sums.data();
    size_t k = 0;
    const size_t bytes = size_t(m_width) * 4;
#if defined(__SSE2__)
    const __m128i half = _mm_set1_epi32(kHalf), colour = _mm_set1_epi32(0x00FFFFFF);
    auto level = [&](size_t at) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sums + at));
        return _mm_srai_epi32(_mm_add_epi32(v, half), kShift);
    };
    for (; k + 16 <= bytes; k += 16) {
        const __m128i low = _mm_packs_epi32(level(k), level(k + 4));
        const __m128i high = _mm_packs_epi32(level(k + 8), level(k + 12));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k),
                         _mm_and_si128(_mm_packus_epi16(low, high), colour));
    }
#endif
    for (; k < bytes; k += 4) {
        for (size_t c = 0; c < 3; ++c)
            out[k + c] = uint8_t(std::min(255, (sums[k + c] + kHalf) >> kShift));
        out[k + 3] = 0;
    }
}

}  // namespace quorvane
