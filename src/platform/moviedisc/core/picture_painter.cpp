// quorvane/picture_painter.cpp: one affine map per frame from output pixels to picture
// pixels, sampled bilinearly at sub-pixel precision; the picture's edge is anti-aliased by
// its distance in output pixels.
#include "platform/moviedisc/core/picture_painter.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/moviedisc/core/compositing.h"
#include "platform/moviedisc/core/frame_parts.h"
#include "platform/moviedisc/core/line_sampling.h"
#include "platform/moviedisc/core/slices.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvane {

namespace {

/// Set by tests: the background bars and edges painted pixel by pixel.
std::atomic<bool> g_referencePainting{false};

/// Shadow offset as a share of the viewport width, and its strength.
constexpr double kShadowOffset = 0.015;
constexpr float kShadowDarkening = 0.5f;

/// Output pixel (u, v) -> picture pixel: px = a*u + b*v + c, py = d*u + e*v + f.
struct Affine {
    double a, b, c, d, e, f;
};

/// Bilinear sample of premultiplied bytes (edges clamped) into out[4].
inline void sample(const Image& img, double px, double py, float out[4]) {
    double sx = std::clamp(px - 0.5, 0.0, double(img.width - 1));
    double sy = std::clamp(py - 0.5, 0.0, double(img.height - 1));
    int x0 = int(sx), y0 = int(sy);
    int x1 = std::min(x0 + 1, img.width - 1), y1 = std::min(y0 + 1, img.height - 1);
    float ax = float(sx - x0), ay = float(sy - y0);
    const uint8_t* p00 = &img.rgba[(size_t(y0) * img.width + x0) * 4];
    const uint8_t* p10 = &img.rgba[(size_t(y0) * img.width + x1) * 4];
    const uint8_t* p01 = &img.rgba[(size_t(y1) * img.width + x0) * 4];
    const uint8_t* p11 = &img.rgba[(size_t(y1) * img.width + x1) * 4];
    for (int k = 0; k < 4; ++k) {
        float top = p00[k] + (p10[k] - p00[k]) * ax;
        float bottom = p01[k] + (p11[k] - p01[k]) * ax;
        out[k] = top + (bottom - top) * ay;
    }
}

/// Bilinear sample between a pixel, its right neighbour and the two below them (all present),
/// as R,G,B,A floats. The vector and the plain form do the same operations in the same order,
/// so their results are equal.
inline void sampleInterior(const uint8_t* top, size_t stride, float fx, float fy, float out[4]) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i t =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), zero);
    const __m128i b =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + stride)), zero);
    const __m128 t0 = _mm_cvtepi32_ps(_mm_unpacklo_epi16(t, zero));
    const __m128 t1 = _mm_cvtepi32_ps(_mm_unpackhi_epi16(t, zero));
    const __m128 b0 = _mm_cvtepi32_ps(_mm_unpacklo_epi16(b, zero));
    const __m128 b1 = _mm_cvtepi32_ps(_mm_unpackhi_epi16(b, zero));
    const __m128 wx = _mm_set1_ps(fx), wy = _mm_set1_ps(fy);
    const __m128 upper = _mm_add_ps(t0, _mm_mul_ps(_mm_sub_ps(t1, t0), wx));
    const __m128 lower = _mm_add_ps(b0, _mm_mul_ps(_mm_sub_ps(b1, b0), wx));
    _mm_storeu_ps(out, _mm_add_ps(upper, _mm_mul_ps(_mm_sub_ps(lower, upper), wy)));
#else
    const uint8_t* bottom = top + stride;
    for (int k = 0; k < 4; ++k) {
        float upper = float(top[k]) + (float(top[k + 4]) - float(top[k])) * fx;
        float lower = float(bottom[k]) + (float(bottom[k + 4]) - float(bottom[k])) * fx;
        out[k] = upper + (lower - upper) * fy;
    }
#endif
}

/// R,G,B,A floats, a blend of bytes and so within 0..255, rounded into B,G,R,X bytes.
inline void storeBgrx(const float c[4], uint8_t* d) {
#if defined(__SSE2__)
    __m128i v = _mm_cvttps_epi32(_mm_add_ps(_mm_loadu_ps(c), _mm_set1_ps(0.5f)));
    v = _mm_shuffle_epi32(v, _MM_SHUFFLE(3, 0, 1, 2));
    v = _mm_packus_epi16(_mm_packs_epi32(v, v), v);
    const uint32_t bytes = uint32_t(_mm_cvtsi128_si32(v)) & 0x00FFFFFFu;
    std::memcpy(d, &bytes, 4);
#else
    d[0] = uint8_t(c[2] + 0.5f);
    d[1] = uint8_t(c[1] + 0.5f);
    d[2] = uint8_t(c[0] + 0.5f);
    d[3] = 0;
#endif
}

/// Coverage of a picture pixel position by the picture, with a soft edge one output pixel wide.
inline float inside(const Image& img, double px, double py, double outputPerPicturePixel) {
    double d = std::min(std::min(px, img.width - px), std::min(py, img.height - py)) *
               outputPerPicturePixel;
    return float(std::clamp(d + 0.5, 0.0, 1.0));
}

/// The output pixel centres u of row v whose sample point lies at least margin picture pixels
/// inside the picture (a negative margin: at most -margin outside it): [lo, hi], empty when
/// hi < lo.
void rowRange(const Affine& m, double v, const Image& img, double margin, double x0, double x1,
              double& lo, double& hi) {
    lo = x0 + 0.5, hi = x1 - 0.5;
    auto limit = [&](double slope, double offset, double size) {
        // margin <= slope * u + offset <= size - margin
        double a = margin - offset, b = size - margin - offset;
        if (slope == 0) {
            if (a > 0 || b < 0)
                hi = lo - 1;
            return;
        }
        double u0 = a / slope, u1 = b / slope;
        if (u0 > u1)
            std::swap(u0, u1);
        lo = std::max(lo, u0), hi = std::min(hi, u1);
    };
    limit(m.a, m.b * v + m.c, img.width);
    limit(m.d, m.e * v + m.f, img.height);
}

/// The columns [from, to) of row v (within [x0, x1)) whose sample point lies at least margin
/// picture pixels inside the picture, so that the bilinear neighbours need no clamping and the
/// soft edge is not reached. Empty when there are none.
void interiorSpan(const Affine& m, double v, const Image& img, double margin, int x0, int x1,
                  int& from, int& to) {
    double lo, hi;
    rowRange(m, v, img, margin, x0, x1, lo, hi);
    from = to = x1;
    if (hi < lo)
        return;
    // One column less on either side keeps rounding away from the limits.
    from = std::clamp(int(std::ceil(lo - 0.5)) + 1, x0, x1);
    to = std::clamp(int(std::floor(hi - 0.5)), from, x1);
}

/// Widens [from, to) (within [x0, x1)) to the columns of row v that the picture seen through
/// m, soft edge included, may reach; all others show the plain background.
void reachSpan(const Affine& m, double v, const Image& img, double outputPerPicturePixel, int x0,
               int x1, int& from, int& to) {
    double lo, hi;
    rowRange(m, v, img, -0.5 / outputPerPicturePixel - 1e-3, x0, x1, lo, hi);
    if (hi < lo)
        return;
    // Two columns more on either side keep rounding away from the limits.
    const int first = std::clamp(int(std::floor(lo - 0.5)) - 2, x0, x1);
    const int end = std::clamp(int(std::ceil(hi - 0.5)) + 3, x0, x1);
    if (first >= end)
        return;
    if (from >= to)
        from = first, to = end;
    else
        from = std::min(from, first), to = std::max(to, end);
}

}  // namespace

KenBurnsValues interpolate(const KenBurnsValues& s, const KenBurnsValues& e, double p) {
    p = std::clamp(p, 0.0, 1.0);
    return {s.x + (e.x - s.x) * p, s.y + (e.y - s.y) * p, s.z + (e.z - s.z) * p};
}

PictureNeed neededSize(const Viewport& view, double maxZoom) {
    double widthShare = std::max(0.05, 1.0 - 2.0 * maxZoom / 1.1);
    return {int(std::ceil(view.width / widthShare)), int(std::ceil(view.height / widthShare))};
}

namespace {

/// A frame of bytes painted band by band (bytes null for one that is not), and who is told
/// of its lines as they are done (none: the lines are painted into the frame).
struct BandFrame {
    uint8_t* bytes = nullptr;
    size_t stride = 0;
    const LinesPainted* painted = nullptr;
};

/// Paints into a frame of width x height (only its parts, when given) through store:
/// clear(lines, y, from, to) for pixels outside the viewport, fill(lines, y, from, to, r, g,
/// b) for those of the plain background, put(lines, y, x, r, g, b) for other opaque pixels
/// inside it and putSample(lines, y, x, rgba) or putLine(lines, y, blended line, left,
/// columns, from, to, under) for those the picture covers alone (under null) or,
/// see-through, over the plain background (under its R,G,B); lines tells where frame's
/// line y lies (told of, the band's own lines). frame.painted, when given, is told of the
/// lines as they are done.
template <class Clear, class Fill, class Put, class PutSample, class PutLine>
void paintInto(int width, int height, const Viewport& view, const Image* image,
               const PictureLook& look, const FrameParts* parts, const BandFrame& frame,
               Clear clear, Fill fill, Put put, PutSample putSample, PutLine putLine) {
    const double W = view.width, H = view.height;
    // The window on the picture's scene (the viewport-sized stage the picture is fitted on).
    const double ww = W - 2.0 * look.window.z * W / 1.1, wh = ww * H / W;
    const double cx = W / 2 - look.window.x * W / 2, cy = H / 2 + look.window.y * H;
    const double zoom = W / ww;  // output pixels per scene pixel
    // Output pixel centre (u, v) -> scene point.
    const double su = ww / W, sv = wh / H;
    const double s0x = cx - ww / 2 - view.x * su, s0y = cy - wh / 2 - view.y * sv;

    Affine toPicture{}, toShadow{};
    double outputPerPicturePixel = 1;
    const bool hasImage = image && image->width > 0 && image->height > 0;
    if (hasImage) {
        const double cs = std::cos(look.rotation), sn = std::sin(look.rotation);
        const double iw = image->width, ih = image->height;
        const double bw = std::fabs(iw * cs) + std::fabs(ih * sn),
                     bh = std::fabs(iw * sn) + std::fabs(ih * cs);
        const double fit = std::min(W / bw, H / bh);  // scene pixels per picture pixel
        outputPerPicturePixel = fit * zoom;
        // scene -> picture: q = R(-angle) * (s - centre) / fit + picture centre.
        auto make = [&](double offset) {
            double ox = W / 2 + offset, oy = H / 2 + offset;
            Affine m;
            m.a = cs * su / fit, m.b = sn * sv / fit;
            m.d = -sn * su / fit, m.e = cs * sv / fit;
            double tx = s0x - ox, ty = s0y - oy;
            m.c = (cs * tx + sn * ty) / fit + iw / 2;
            m.f = (-sn * tx + cs * ty) / fit + ih / 2;
            return m;
        };
        toPicture = make(0);
        toShadow = make(W * kShadowOffset);
    }

    int x0 = std::clamp(int(std::ceil(view.x - 0.5)), 0, width);
    int x1 = std::clamp(int(std::ceil(view.x + view.width - 0.5)), 0, width);
    int y0 = std::clamp(int(std::ceil(view.y - 0.5)), 0, height);
    int y1 = std::clamp(int(std::ceil(view.y + view.height - 0.5)), 0, height);
    // Where the picture covers a pixel fully and opaquely, neither the background nor the
    // shadow shows: those spans take the lean sampling loop, the rest the general one.
    const bool lean = hasImage && image->opaque;
    // A see-through picture without a shadow lies on the plain background alone: where it
    // covers a pixel fully, the pixel is its sample over that one colour.
    const bool seeThrough = hasImage && !image->opaque && !look.shadow &&
                            !g_referencePainting.load(std::memory_order_relaxed);
    const bool interior = lean || seeThrough;
    const double margin = std::max(1.0, 0.5 / outputPerPicturePixel) + 1e-3;
    // Upright pictures (the usual case) map columns and lines apart: the column positions
    // and weights are worked out once per frame, and each line blends its two picture lines
    // once before the columns are sampled from that blend.
    const bool separable =
        interior && toPicture.b == 0 && toPicture.d == 0 && image->width >= 2 && image->height >= 2;
    ColumnMap columns;
    if (separable) {
        columns.reset(x0, x1);
        for (int x = x0; x < x1; ++x) {
            const double sx = toPicture.a * (x + 0.5) + toPicture.c - 0.5;
            const double ix = std::clamp(std::floor(sx), 0.0, double(image->width - 2));
            columns.set(x, int(ix), int(std::lround(std::clamp(sx - ix, 0.0, 1.0) * kWeightOne)));
        }
    }
    forEachBand(
        height, frame.painted, frame.bytes, frame.stride,
        [&](int first, int end, const BandLines& lines) {
            float px[4];
            // One line's two picture lines blended: the thread's own, kept from band to band
            // rather than allocated and cleared for each.
            thread_local std::vector<int16_t> blended;
            // Columns [clipFrom, clipTo) of line y; a pixel comes out the same whatever the range.
            auto paintRow = [&](int y, int clipFrom, int clipTo) {
                auto within = [clipFrom, clipTo](int from, int to, auto paintSpan) {
                    from = std::max(from, clipFrom), to = std::min(to, clipTo);
                    if (from < to)
                        paintSpan(from, to);
                };
                if (y < y0 || y >= y1) {
                    clear(lines, y, clipFrom, clipTo);
                    return;
                }
                within(0, x0, [&](int from, int to) { clear(lines, y, from, to); });
                within(x1, width, [&](int from, int to) { clear(lines, y, from, to); });
                const double v = y + 0.5;
                auto general = [&](int from, int to) {
                    for (int x = from; x < to; ++x) {
                        const double u = x + 0.5;
                        float r = look.background[0], g = look.background[1],
                              b = look.background[2];
                        if (hasImage) {
                            if (look.shadow) {
                                double qx = toShadow.a * u + toShadow.b * v + toShadow.c;
                                double qy = toShadow.d * u + toShadow.e * v + toShadow.f;
                                float k = 1.f - kShadowDarkening *
                                                    inside(*image, qx, qy, outputPerPicturePixel);
                                r *= k, g *= k, b *= k;
                            }
                            double qx = toPicture.a * u + toPicture.b * v + toPicture.c;
                            double qy = toPicture.d * u + toPicture.e * v + toPicture.f;
                            float cover = inside(*image, qx, qy, outputPerPicturePixel);
                            if (cover > 0) {
                                sample(*image, qx, qy, px);
                                float keep = 1.f - cover * px[3] / 255.f;
                                r = px[0] * cover + r * keep;
                                g = px[1] * cover + g * keep;
                                b = px[2] * cover + b * keep;
                            }
                        }
                        put(lines, y, x, r, g, b);
                    }
                };
                int from = x1, to = x1;
                if (interior)
                    interiorSpan(toPicture, v, *image, margin, x0, x1, from, to);
                // Beyond the reach of the picture and its shadow lies the plain background.
                int reachFrom = x0, reachTo = x1;
                if (!g_referencePainting.load(std::memory_order_relaxed)) {
                    reachFrom = from, reachTo = to;
                    if (hasImage) {
                        reachSpan(toPicture, v, *image, outputPerPicturePixel, x0, x1, reachFrom,
                                  reachTo);
                        if (look.shadow)
                            reachSpan(toShadow, v, *image, outputPerPicturePixel, x0, x1, reachFrom,
                                      reachTo);
                    }
                    if (reachFrom >= reachTo)
                        reachFrom = reachTo = x1;
                    auto background = [&](int from, int to) {
                        fill(lines, y, from, to, look.background[0], look.background[1],
                             look.background[2]);
                    };
                    within(x0, reachFrom, background);
                    within(reachTo, x1, background);
                }
                if (from >= to)
                    from = to = reachTo;
                within(reachFrom, from, general);
                const uint8_t* pixels = image ? image->rgba.data() : nullptr;
                const size_t stride = image ? size_t(image->width) * 4 : 0;
                within(from, to, [&](int from, int to) {
                    if (separable) {
                        const double sy = toPicture.e * v + toPicture.f - 0.5;
                        const int iy = int(sy);
                        const int first = columns.pixel[size_t(from - x0)];
                        const int last = columns.pixel[size_t(to - 1 - x0)];
                        const int left = std::min(first, last), right = std::max(first, last) + 2;
                        blended.resize(size_t(right - left) * 4);
                        const int wy = int(std::lround((sy - iy) * kWeightOne));
                        blendLines(pixels + size_t(iy) * stride + size_t(left) * 4, stride, wy,
                                   right - left, blended.data());
                        putLine(lines, y, blended.data(), left, columns, from, to,
                                seeThrough ? look.background : nullptr);
                        return;
                    }
                    const double rowX = toPicture.b * v + toPicture.c;
                    const double rowY = toPicture.e * v + toPicture.f;
                    for (int x = from; x < to; ++x) {
                        const double u = x + 0.5;
                        // Inside the span both neighbours exist: no clamping, truncation is floor.
                        const double sx = toPicture.a * u + rowX - 0.5;
                        const double sy = toPicture.d * u + rowY - 0.5;
                        const int ix = int(sx), iy = int(sy);
                        const float fx = float(sx - ix), fy = float(sy - iy);
                        float c[4];
                        sampleInterior(pixels + size_t(iy) * stride + size_t(ix) * 4, stride, fx,
                                       fy, c);
                        if (seeThrough) {
                            // As the general loop lays a whole cover over the background.
                            const float keep = 1.f - c[3] / 255.f;
                            put(lines, y, x, c[0] + look.background[0] * keep,
                                c[1] + look.background[1] * keep, c[2] + look.background[2] * keep);
                            continue;
                        }
                        putSample(lines, y, x, c);
                    }
                });
                within(to, reachTo, general);
            };
            for (int y = first; y < end; ++y) {
                if (!parts) {
                    paintRow(y, 0, width);
                    continue;
                }
                for (int i = 0; i < parts->count(y); ++i)
                    paintRow(y, parts->spans(y)[i].from, parts->spans(y)[i].to);
            }
        });
}

}  // namespace

void paintPicture(Layer& layer, const Viewport& view, const Image* image, const PictureLook& look) {
    paintInto(
        layer.width, layer.height, view, image, look, nullptr, BandFrame{},
        [&](const BandLines&, int y, int from, int to) {
            std::fill(layer.line(y) + size_t(from) * 4, layer.line(y) + size_t(to) * 4, 0.f);
        },
        [&](const BandLines&, int y, int from, int to, float r, float g, float b) {
            for (float* d = layer.line(y) + size_t(from) * 4; d < layer.line(y) + size_t(to) * 4;
                 d += 4)
                d[0] = r, d[1] = g, d[2] = b, d[3] = 255.f;
        },
        [&](const BandLines&, int y, int x, float r, float g, float b) {
            float* d = layer.line(y) + size_t(x) * 4;
            d[0] = r, d[1] = g, d[2] = b, d[3] = 255.f;
        },
        [&](const BandLines&, int y, int x, const float c[4]) {
            float* d = layer.line(y) + size_t(x) * 4;
            d[0] = c[0], d[1] = c[1], d[2] = c[2], d[3] = 255.f;
        },
        [&](const BandLines&, int y, const int16_t* line, int left, const ColumnMap& map, int from,
            int to, const float* under) {
            if (under)
                sampleLineOverFloat(line, left, map, from, to, under, layer.line(y));
            else
                sampleLineFloat(line, left, map, from, to, layer.line(y));
        });
}

namespace {

/// An opaque colour (R,G,B floats) as B,G,R,X bytes.
inline void putBgrx(float r, float g, float b, uint8_t* d) {
    d[0] = uint8_t(std::clamp(b, 0.f, 255.f) + 0.5f);
    d[1] = uint8_t(std::clamp(g, 0.f, 255.f) + 0.5f);
    d[2] = uint8_t(std::clamp(r, 0.f, 255.f) + 0.5f);
    d[3] = 0;
}

/// The bytes of a picture within view; those outside are cleared or (over) left as they are.
void paintBgrx(uint8_t* bgrx, int width, int height, const Viewport& view, const Image* image,
               const PictureLook& look, bool over, const FrameParts* parts,
               const LinesPainted* painted) {
    paintInto(
        width, height, view, image, look, parts, BandFrame{bgrx, size_t(width) * 4, painted},
        [&](const BandLines& lines, int y, int from, int to) {
            if (!over)
                std::fill(lines.line(y) + size_t(from) * 4, lines.line(y) + size_t(to) * 4,
                          uint8_t(0));
        },
        [](const BandLines& lines, int y, int from, int to, float r, float g, float b) {
            uint8_t pixel[4];
            putBgrx(r, g, b, pixel);
            fillBgrxPixels(lines.line(y) + size_t(from) * 4, to - from, pixel);
        },
        [](const BandLines& lines, int y, int x, float r, float g, float b) {
            putBgrx(r, g, b, lines.line(y) + size_t(x) * 4);
        },
        [](const BandLines& lines, int y, int x, const float c[4]) {
            storeBgrx(c, lines.line(y) + size_t(x) * 4);
        },
        [](const BandLines& lines, int y, const int16_t* line, int left, const ColumnMap& map,
           int from, int to, const float* under) {
            if (under)
                sampleLineOverBgrx(line, left, map, from, to, under, lines.line(y));
            else
                sampleLineBgrx(line, left, map, from, to, lines.line(y));
        });
}

}  // namespace

void setReferencePaintingForTesting(bool on) { g_referencePainting = on; }

void paintPictureBgrx(uint8_t* bgrx, int width, int height, const Image* image,
                      const PictureLook& look, const LinesPainted* painted) {
    paintBgrx(bgrx, width, height, Viewport{0, 0, double(width), double(height)}, image, look,
              false, nullptr, painted);
}

void paintPictureOverBgrx(uint8_t* bgrx, int width, int height, const Viewport& view,
                          const Image* image, const PictureLook& look, const FrameParts* parts) {
    paintBgrx(bgrx, width, height, view, image, look, true, parts, nullptr);
}

}  // namespace quorvane
