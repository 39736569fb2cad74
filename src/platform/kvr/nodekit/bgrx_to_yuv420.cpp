// kvr/nodekit/bgrx_to_yuv420.cpp: AVX2 over 32 pixels a step where the processor has it,
// SSE2 over 16, plain code for the last columns; every road does the same integer
// arithmetic, so they give the same bytes. Coefficients carry 15 fractional bits
// (swscale's own precision for these pictures); a lone last column or line counts its
// pixels twice, so every chroma sample is the mean of the picture's pixels of its block.
#include "platform/kvr/nodekit/bgrx_to_yuv420.h"

#include <immintrin.h>

#include <cstdint>

#include "platform/kvr/nodekit/processor_features.h"

namespace kvr::nodekit {

namespace {

constexpr int kShift = 15;
// BT.601, luma on 16..235 and chroma on 16..240: round(k * 219 / 255 * 2^15) for luma and
// round(k * 224 / 255 * 2^15) for chroma.
constexpr int kYR = 8414, kYG = 16519, kYB = 3208;
constexpr int kUR = -4857, kUG = -9535, kUB = 14392;
constexpr int kVR = 14392, kVG = -12051, kVB = -2341;  // -12052 rounded so grey stays 128
constexpr int kYOffset = (16 << kShift) + (1 << (kShift - 1));
// Chroma sums four pixels: two bits more.
constexpr int kCOffset = (128 << (kShift + 2)) + (1 << (kShift + 1));

inline uint8_t lumaOf(const uint8_t *p) {
    return uint8_t((kYB * p[0] + kYG * p[1] + kYR * p[2] + kYOffset) >> kShift);
}

/// b, g, r: sums of four pixels.
inline uint8_t chromaOf(int b, int g, int r, int cb, int cg, int cr) {
    return uint8_t((cb * b + cg * g + cr * r + kCOffset) >> (kShift + 2));
}

/// Weighted sums of the 16-bit B,G,R,X lanes of two pixels a and two pixels b, as four
/// 32-bit values: a0, a1, b0, b1.
inline __m128i weigh(__m128i a, __m128i b, __m128i coefficients) {
    const __m128 pa = _mm_castsi128_ps(_mm_madd_epi16(a, coefficients));
    const __m128 pb = _mm_castsi128_ps(_mm_madd_epi16(b, coefficients));
    return _mm_add_epi32(_mm_castps_si128(_mm_shuffle_ps(pa, pb, _MM_SHUFFLE(2, 0, 2, 0))),
                         _mm_castps_si128(_mm_shuffle_ps(pa, pb, _MM_SHUFFLE(3, 1, 3, 1))));
}

/// Luma of 8 pixels.
inline __m128i luma8(const uint8_t *p, __m128i coefficients, __m128i offset) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16));
    __m128i y0 = weigh(_mm_unpacklo_epi8(a, zero), _mm_unpackhi_epi8(a, zero), coefficients);
    __m128i y1 = weigh(_mm_unpacklo_epi8(b, zero), _mm_unpackhi_epi8(b, zero), coefficients);
    y0 = _mm_srai_epi32(_mm_add_epi32(y0, offset), kShift);
    y1 = _mm_srai_epi32(_mm_add_epi32(y1, offset), kShift);
    return _mm_packs_epi32(y0, y1);
}

/// Sums of the 2x2 blocks of 4 pixels of two lines: B,G,R,X of block 0 then of block 1.
inline __m128i blockSums(const uint8_t *top, const uint8_t *bottom) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i *>(top));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bottom));
    const __m128i lo = _mm_add_epi16(_mm_unpacklo_epi8(t, zero), _mm_unpacklo_epi8(b, zero));
    const __m128i hi = _mm_add_epi16(_mm_unpackhi_epi8(t, zero), _mm_unpackhi_epi8(b, zero));
    const __m128i lo2 = _mm_add_epi16(lo, _mm_srli_si128(lo, 8));
    const __m128i hi2 = _mm_add_epi16(hi, _mm_srli_si128(hi, 8));
    return _mm_unpacklo_epi64(lo2, hi2);
}

/// Luma of the pixels from x on.
void lumaLine(const uint8_t *p, uint8_t *y, int width, int x = 0) {
    const __m128i coefficients = _mm_setr_epi16(kYB, kYG, kYR, 0, kYB, kYG, kYR, 0);
    const __m128i offset = _mm_set1_epi32(kYOffset);
    for (; x + 16 <= width; x += 16) {
        const __m128i a = luma8(p + 4 * x, coefficients, offset);
        const __m128i b = luma8(p + 4 * x + 32, coefficients, offset);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(y + x), _mm_packus_epi16(a, b));
    }
    for (; x < width; ++x)
        y[x] = lumaOf(p + 4 * x);
}

/// Chroma of the blocks from x on.
void chromaLine(const uint8_t *top, const uint8_t *bottom, uint8_t *u, uint8_t *v, int width,
                int x = 0) {
    const __m128i cu = _mm_setr_epi16(kUB, kUG, kUR, 0, kUB, kUG, kUR, 0);
    const __m128i cv = _mm_setr_epi16(kVB, kVG, kVR, 0, kVB, kVG, kVR, 0);
    const __m128i offset = _mm_set1_epi32(kCOffset);
    const int pairs = width / 2;
    // 8 chroma samples from 16 pixels of each line a step.
    for (; x + 8 <= pairs; x += 8) {
        const uint8_t *t = top + 8 * x, *b = bottom + 8 * x;
        const __m128i s0 = blockSums(t, b), s1 = blockSums(t + 16, b + 16);
        const __m128i s2 = blockSums(t + 32, b + 32), s3 = blockSums(t + 48, b + 48);
        const __m128i u0 = _mm_srai_epi32(_mm_add_epi32(weigh(s0, s1, cu), offset), kShift + 2);
        const __m128i u1 = _mm_srai_epi32(_mm_add_epi32(weigh(s2, s3, cu), offset), kShift + 2);
        const __m128i v0 = _mm_srai_epi32(_mm_add_epi32(weigh(s0, s1, cv), offset), kShift + 2);
        const __m128i v1 = _mm_srai_epi32(_mm_add_epi32(weigh(s2, s3, cv), offset), kShift + 2);
        const __m128i uv = _mm_packus_epi16(_mm_packs_epi32(u0, u1), _mm_packs_epi32(v0, v1));
        _mm_storel_epi64(reinterpret_cast<__m128i *>(u + x), uv);
        _mm_storel_epi64(reinterpret_cast<__m128i *>(v + x), _mm_srli_si128(uv, 8));
    }
    for (; x < (width + 1) / 2; ++x) {
        const uint8_t *t0 = top + 8 * x, *b0 = bottom + 8 * x;
        const int next = 2 * x + 1 < width ? 4 : 0;
        const uint8_t *t1 = t0 + next, *b1 = b0 + next;
        const int sb = t0[0] + t1[0] + b0[0] + b1[0];
        const int sg = t0[1] + t1[1] + b0[1] + b1[1];
        const int sr = t0[2] + t1[2] + b0[2] + b1[2];
        u[x] = chromaOf(sb, sg, sr, kUB, kUG, kUR);
        v[x] = chromaOf(sb, sg, sr, kVB, kVG, kVR);
    }
}

// The AVX2 road: the SSE2 steps on both 128-bit halves at once, whose results are put
// back in picture order by one permutation of 4-byte groups.
#define LUMI_AVX2 __attribute__((target("avx2")))

LUMI_AVX2 inline __m256i weigh(__m256i a, __m256i b, __m256i coefficients) {
    const __m256 pa = _mm256_castsi256_ps(_mm256_madd_epi16(a, coefficients));
    const __m256 pb = _mm256_castsi256_ps(_mm256_madd_epi16(b, coefficients));
    return _mm256_add_epi32(
        _mm256_castps_si256(_mm256_shuffle_ps(pa, pb, _MM_SHUFFLE(2, 0, 2, 0))),
        _mm256_castps_si256(_mm256_shuffle_ps(pa, pb, _MM_SHUFFLE(3, 1, 3, 1))));
}

/// Bytes packed from two registers of picture-ordered halves back into picture order.
LUMI_AVX2 inline __m256i inOrder(__m256i packed) {
    return _mm256_permutevar8x32_epi32(packed, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
}

/// Luma of 8 pixels, in picture order within each half: 0-3 | 4-7.
LUMI_AVX2 inline __m256i luma8(const uint8_t *p, __m256i coefficients, __m256i offset) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p));
    const __m256i y = weigh(_mm256_unpacklo_epi8(a, zero), _mm256_unpackhi_epi8(a, zero), coefficients);
    return _mm256_srai_epi32(_mm256_add_epi32(y, offset), kShift);
}

LUMI_AVX2 void lumaLineAvx2(const uint8_t *p, uint8_t *y, int width) {
    const __m256i coefficients =
        _mm256_setr_epi16(kYB, kYG, kYR, 0, kYB, kYG, kYR, 0, kYB, kYG, kYR, 0, kYB, kYG, kYR, 0);
    const __m256i offset = _mm256_set1_epi32(kYOffset);
    int x = 0;
    for (; x + 32 <= width; x += 32) {
        const uint8_t *q = p + 4 * x;
        const __m256i a = _mm256_packs_epi32(luma8(q, coefficients, offset),
                                             luma8(q + 32, coefficients, offset));
        const __m256i b = _mm256_packs_epi32(luma8(q + 64, coefficients, offset),
                                             luma8(q + 96, coefficients, offset));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(y + x), inOrder(_mm256_packus_epi16(a, b)));
    }
    lumaLine(p, y, width, x);
}

/// Sums of the 2x2 blocks of 8 pixels of two lines: blocks 0, 1 | 2, 3.
LUMI_AVX2 inline __m256i blockSums8(const uint8_t *top, const uint8_t *bottom) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i t = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(top));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(bottom));
    const __m256i lo = _mm256_add_epi16(_mm256_unpacklo_epi8(t, zero), _mm256_unpacklo_epi8(b, zero));
    const __m256i hi = _mm256_add_epi16(_mm256_unpackhi_epi8(t, zero), _mm256_unpackhi_epi8(b, zero));
    return _mm256_unpacklo_epi64(_mm256_add_epi16(lo, _mm256_srli_si256(lo, 8)),
                                 _mm256_add_epi16(hi, _mm256_srli_si256(hi, 8)));
}

/// One chroma plane's 8 samples of 16 pixels' blocks, in picture order within each half:
/// 0-3 | 4-7, as 32-bit values.
LUMI_AVX2 inline __m256i chroma8(__m256i first, __m256i second, __m256i coefficients, __m256i offset) {
    // first holds blocks 0, 1 | 2, 3 and second 4, 5 | 6, 7: weighed as 0-3 | 4-7.
    const __m256i low = _mm256_permute2x128_si256(first, second, 0x20);
    const __m256i high = _mm256_permute2x128_si256(first, second, 0x31);
    return _mm256_srai_epi32(_mm256_add_epi32(weigh(low, high, coefficients), offset), kShift + 2);
}

LUMI_AVX2 void chromaLineAvx2(const uint8_t *top, const uint8_t *bottom, uint8_t *u, uint8_t *v,
                              int width) {
    const __m256i cu =
        _mm256_setr_epi16(kUB, kUG, kUR, 0, kUB, kUG, kUR, 0, kUB, kUG, kUR, 0, kUB, kUG, kUR, 0);
    const __m256i cv =
        _mm256_setr_epi16(kVB, kVG, kVR, 0, kVB, kVG, kVR, 0, kVB, kVG, kVR, 0, kVB, kVG, kVR, 0);
    const __m256i offset = _mm256_set1_epi32(kCOffset);
    const int pairs = width / 2;
    int x = 0;
    // 16 chroma samples from 32 pixels of each line a step.
    for (; x + 16 <= pairs; x += 16) {
        const uint8_t *t = top + 8 * x, *b = bottom + 8 * x;
        const __m256i s0 = blockSums8(t, b), s1 = blockSums8(t + 32, b + 32);
        const __m256i s2 = blockSums8(t + 64, b + 64), s3 = blockSums8(t + 96, b + 96);
        const __m256i us = _mm256_packs_epi32(chroma8(s0, s1, cu, offset), chroma8(s2, s3, cu, offset));
        const __m256i vs = _mm256_packs_epi32(chroma8(s0, s1, cv, offset), chroma8(s2, s3, cv, offset));
        const __m256i uv = inOrder(_mm256_packus_epi16(us, vs));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(u + x), _mm256_castsi256_si128(uv));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(v + x), _mm256_extracti128_si256(uv, 1));
    }
    chromaLine(top, bottom, u, v, width, x);
}

#undef LUMI_AVX2

template <class Luma, class Chroma>
void convertLines(const VideoPlanes &src, const VideoPlanes &dst, int first, int end, Luma luma,
                  Chroma chroma) {
    for (int line = first; line < end; line += 2) {
        const uint8_t *top = src.data[0] + std::ptrdiff_t(line) * src.linesize[0];
        const uint8_t *bottom = line + 1 < src.height ? top + src.linesize[0] : top;
        uint8_t *y = dst.data[0] + std::ptrdiff_t(line) * dst.linesize[0];
        luma(top, y, src.width);
        if (line + 1 < src.height)
            luma(bottom, y + dst.linesize[0], src.width);
        const std::ptrdiff_t c = std::ptrdiff_t(line / 2);
        chroma(top, bottom, dst.data[1] + c * dst.linesize[1], dst.data[2] + c * dst.linesize[2],
               src.width);
    }
}

}  // namespace

bool yuv420RoadAvailable(Yuv420Road road) {
    return road == Yuv420Road::kSse2 || processorHasAvx2();
}

void convertBgrxToYuv420On(Yuv420Road road, const VideoPlanes &src, const VideoPlanes &dst,
                           int first, int end) {
    if (road == Yuv420Road::kAvx2 && processorHasAvx2()) {
        convertLines(src, dst, first, end, lumaLineAvx2, chromaLineAvx2);
        return;
    }
    convertLines(
        src, dst, first, end, [](const uint8_t *p, uint8_t *y, int width) { lumaLine(p, y, width); },
        [](const uint8_t *t, const uint8_t *b, uint8_t *u, uint8_t *v, int width) {
            chromaLine(t, b, u, v, width);
        });
}

bool bgrxToYuv420Fits(AVPixelFormat from, AVPixelFormat to) {
    return (from == AV_PIX_FMT_BGR0 || from == AV_PIX_FMT_BGRA) && to == AV_PIX_FMT_YUV420P;
}

void convertBgrxToYuv420(const VideoPlanes &src, const VideoPlanes &dst, int first, int end) {
    convertBgrxToYuv420On(Yuv420Road::kAvx2, src, dst, first, end);  // the widest that runs
}

void convertBgrxLinesToYuv420(const uint8_t *lines, int linesize, const VideoPlanes &dst, int first,
                              int end) {
    // The lines as a picture of their own, and dst from line first on (first is even).
    VideoPlanes src;
    src.format = AV_PIX_FMT_BGR0;
    src.width = dst.width;
    src.height = end - first;
    src.data[0] = const_cast<uint8_t *>(lines);
    src.linesize[0] = linesize;
    VideoPlanes to = dst;
    to.height = src.height;
    to.data[0] += std::ptrdiff_t(first) * dst.linesize[0];
    for (int plane = 1; plane < 3; ++plane)
        to.data[plane] += std::ptrdiff_t(first / 2) * dst.linesize[plane];
    convertBgrxToYuv420(src, to, 0, src.height);
}

}  // namespace kvr::nodekit
