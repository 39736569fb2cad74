// quorvane/picture_painter.cpp: one affine map per frame from output pixels to picture
// pixels, sampled bilinearly at sub-pixel precision; the picture's edge is anti-aliased by
// its distance in output pixels.
#include "platform/moviedisc/core/picture_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/moviedisc/core/slices.h"

namespace quorvane {

namespace {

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

/// Coverage of a picture pixel position by the picture, with a soft edge one output pixel wide.
inline float inside(const Image& img, double px, double py, double outputPerPicturePixel) {
    double d = std::min(std::min(px, img.width - px), std::min(py, img.height - py)) *
               outputPerPicturePixel;
    return float(std::clamp(d + 0.5, 0.0, 1.0));
}

}  // namespace

KenBurnsValues interpolate(const KenBurnsValues& s, const KenBurnsValues& e, double p) {
    p = std::clamp(p, 0.0, 1.0);
    return {s.x + (e.x - s.x) * p, s.y + (e.y - s.y) * p, s.z + (e.z - s.z) * p};
}

int neededLongSide(const Viewport& view, double maxZoom) {
    double widthShare = std::max(0.05, 1.0 - 2.0 * maxZoom / 1.1);
    return int(std::ceil(std::max(view.width, view.height) / widthShare));
}

namespace {

/// Paints into a frame of width x height through store: clear(y, from, to) for pixels
/// outside the viewport and put(y, x, r, g, b) for opaque pixels inside it.
template <class Clear, class Put>
void paintInto(int width, int height, const Viewport& view, const Image* image,
               const PictureLook& look, Clear clear, Put put) {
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
    forEachSlice(height, [&](int first, int end) {
        float px[4];
        for (int y = first; y < end; ++y) {
            if (y < y0 || y >= y1) {
                clear(y, 0, width);
                continue;
            }
            clear(y, 0, x0);
            clear(y, x1, width);
            const double v = y + 0.5;
            for (int x = x0; x < x1; ++x) {
                const double u = x + 0.5;
                float r = look.background[0], g = look.background[1], b = look.background[2];
                if (hasImage) {
                    if (look.shadow) {
                        double qx = toShadow.a * u + toShadow.b * v + toShadow.c;
                        double qy = toShadow.d * u + toShadow.e * v + toShadow.f;
                        float k =
                            1.f - kShadowDarkening * inside(*image, qx, qy, outputPerPicturePixel);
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
                put(y, x, r, g, b);
            }
        }
    });
}

}  // namespace

void paintPicture(Layer& layer, const Viewport& view, const Image* image, const PictureLook& look) {
    paintInto(
        layer.width, layer.height, view, image, look,
        [&](int y, int from, int to) {
            std::fill(layer.line(y) + size_t(from) * 4, layer.line(y) + size_t(to) * 4, 0.f);
        },
        [&](int y, int x, float r, float g, float b) {
            float* d = layer.line(y) + size_t(x) * 4;
            d[0] = r, d[1] = g, d[2] = b, d[3] = 255.f;
        });
}

void paintPictureBgrx(uint8_t* bgrx, int width, int height, const Image* image,
                      const PictureLook& look) {
    const Viewport view{0, 0, double(width), double(height)};
    paintInto(
        width, height, view, image, look,
        [&](int y, int from, int to) {
            std::fill(bgrx + (size_t(y) * width + from) * 4, bgrx + (size_t(y) * width + to) * 4,
                      uint8_t(0));
        },
        [&](int y, int x, float r, float g, float b) {
            uint8_t* d = bgrx + (size_t(y) * width + x) * 4;
            d[0] = uint8_t(std::clamp(b, 0.f, 255.f) + 0.5f);
            d[1] = uint8_t(std::clamp(g, 0.f, 255.f) + 0.5f);
            d[2] = uint8_t(std::clamp(r, 0.f, 255.f) + 0.5f);
            d[3] = 0;
        });
}

}  // namespace quorvane
