// quorvane/compositing.cpp: layer operations, each split into line slices. Transitions
// with an edge use the edge's distance in pixels as coverage, so edges stay smooth and
// move by fractions of a pixel.
#include "platform/moviedisc/core/compositing.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/moviedisc/core/description.h"
#include "platform/moviedisc/core/slices.h"

namespace quorvane {

namespace {

float coverage(double pixels) { return float(std::clamp(pixels + 0.5, 0.0, 1.0)); }

/// Lines and columns of the viewport that pixels centres fall in.
void viewSpan(const Layer& layer, const Viewport& view, int& x0, int& x1, int& y0, int& y1) {
    x0 = std::clamp(int(std::ceil(view.x - 0.5)), 0, layer.width);
    x1 = std::clamp(int(std::ceil(view.x + view.width - 0.5)), 0, layer.width);
    y0 = std::clamp(int(std::ceil(view.y - 0.5)), 0, layer.height);
    y1 = std::clamp(int(std::ceil(view.y + view.height - 0.5)), 0, layer.height);
}

template <class F> void fillView(Layer& layer, const Viewport& view, F colorOfLine) {
    int x0, x1, y0, y1;
    viewSpan(layer, view, x0, x1, y0, y1);
    forEachSlice(layer.height, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            float* p = layer.line(y);
            std::memset(p, 0, sizeof(float) * 4 * size_t(layer.width));
            if (y < y0 || y >= y1)
                continue;
            float c[3];
            colorOfLine(y, c);
            for (int x = x0; x < x1; ++x) {
                p[x * 4 + 0] = c[0], p[x * 4 + 1] = c[1], p[x * 4 + 2] = c[2], p[x * 4 + 3] = 255.f;
            }
        }
    });
}

/// Bilinear sample of a layer at pixel position (fx, fy) (centres at .5), zero outside.
void sampleLayer(const Layer& l, double fx, double fy, float out[4]) {
    double sx = fx - 0.5, sy = fy - 0.5;
    int ix = int(std::floor(sx)), iy = int(std::floor(sy));
    float ax = float(sx - ix), ay = float(sy - iy);
    out[0] = out[1] = out[2] = out[3] = 0;
    for (int dy = 0; dy < 2; ++dy) {
        int y = iy + dy;
        if (y < 0 || y >= l.height)
            continue;
        float wy = dy ? ay : 1 - ay;
        for (int dx = 0; dx < 2; ++dx) {
            int x = ix + dx;
            if (x < 0 || x >= l.width)
                continue;
            float w = wy * (dx ? ax : 1 - ax);
            const float* p = l.line(y) + x * 4;
            for (int c = 0; c < 4; ++c)
                out[c] += w * p[c];
        }
    }
}

/// out = outgoing * (1 - c) + incoming * c with c = mask(x, y) per pixel.
template <class Mask> void maskBlend(const Layer& o, const Layer& i, Layer& out, Mask mask) {
    forEachSlice(out.height, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const float *a = o.line(y), *b = i.line(y);
            float* d = out.line(y);
            for (int x = 0; x < out.width; ++x) {
                float c = mask(x + 0.5, y + 0.5);
                for (int k = 0; k < 4; ++k)
                    d[x * 4 + k] = a[x * 4 + k] + (b[x * 4 + k] - a[x * 4 + k]) * c;
            }
        }
    });
}

}  // namespace

void fillColor(Layer& layer, const Viewport& view, const float rgb[3]) {
    fillView(layer, view, [&](int, float* c) { std::copy(rgb, rgb + 3, c); });
}

void fillGradient(Layer& layer, const Viewport& view, const float rgb[3]) {
    fillView(layer, view, [&](int y, float* c) {
        double t = std::clamp((y + 0.5 - view.y) / std::max(view.height, 1.0), 0.0, 1.0);
        float f = float(1.0 - 0.75 * t);
        for (int k = 0; k < 3; ++k)
            c[k] = rgb[k] * f;
    });
}

void clear(Layer& layer) { std::fill(layer.pixels->begin(), layer.pixels->end(), 0.f); }

void over(Layer& dst, const Layer& top) {
    forEachSlice(dst.height, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            float* d = dst.line(y);
            const float* t = top.line(y);
            for (int x = 0; x < dst.width * 4; x += 4) {
                float keep = 1.f - t[x + 3] / 255.f;
                for (int k = 0; k < 4; ++k)
                    d[x + k] = t[x + k] + d[x + k] * keep;
            }
        }
    });
}

void scale(Layer& layer, float factor) {
    forEachSlice(layer.height, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            float* d = layer.line(y);
            for (int x = 0; x < layer.width * 4; ++x)
                d[x] *= factor;
        }
    });
}

void flattenOnBlack(Layer& layer) {
    forEachSlice(layer.height, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            float* d = layer.line(y);
            for (int x = 0; x < layer.width * 4; x += 4)
                d[x + 3] = 255.f;
        }
    });
}

void blendTransition(PluginKind kind, const Parameters& prm, double p, const Layer& o,
                     const Layer& i, Layer& out) {
    const double W = out.width, H = out.height;
    p = std::clamp(p, 0.0, 1.0);
    switch (kind) {
    case PluginKind::Cut:
        maskBlend(o, i, out, [&](double, double) { return p < 0.5 ? 0.f : 1.f; });
        return;
    case PluginKind::Wipe: {
        double fx = prm.number("factorX", 1), fy = prm.number("factorY", 0);
        double S = (std::fabs(fx) + std::fabs(fy)) / 2;
        double gradient = std::hypot(fx / W, fy / H);  // change of s per pixel
        if (S <= 0 || gradient <= 0)
            break;
        double edge = -S + 2 * S * p;
        maskBlend(o, i, out, [&](double x, double y) {
            double s = (x / W - 0.5) * fx + (y / H - 0.5) * fy;
            return coverage((edge - s) / gradient);
        });
        return;
    }
    case PluginKind::Push: {
        double fx = prm.number("factorX", 1), fy = prm.number("factorY", 0);
        double dx = fx * W * p, dy = fy * H * p;
        forEachSlice(out.height, [&](int first, int end) {
            float a[4], b[4];
            for (int y = first; y < end; ++y) {
                float* d = out.line(y);
                for (int x = 0; x < out.width; ++x) {
                    sampleLayer(o, x + 0.5 - dx, y + 0.5 - dy, a);
                    sampleLayer(i, x + 0.5 - dx + fx * W, y + 0.5 - dy + fy * H, b);
                    for (int k = 0; k < 4; ++k)
                        d[x * 4 + k] = a[k] + b[k];
                }
            }
        });
        return;
    }
    case PluginKind::Iris: {
        double cx = prm.number("OffsetX", 0.5) * W, cy = prm.number("OffsetY", 0.5) * H;
        double reach = 0;
        for (double px : {0.0, W})
            for (double py : {0.0, H})
                reach = std::max(reach, std::hypot(px - cx, py - cy));
        double radius = reach * p;
        maskBlend(o, i, out, [&](double x, double y) {
            return coverage(radius - std::hypot(x - cx, y - cy));
        });
        return;
    }
    case PluginKind::Clock: {
        bool clockwise = prm.number("factor_clockwise", 1) >= 0;
        double cx = W / 2, cy = H / 2, sweep = 2 * M_PI * p;
        maskBlend(o, i, out, [&](double x, double y) {
            double a = std::atan2(x - cx, -(y - cy));  // from twelve o'clock, clockwise
            if (a < 0)
                a += 2 * M_PI;
            if (!clockwise)
                a = 2 * M_PI - a;
            double r = std::hypot(x - cx, y - cy);
            return coverage((sweep - a) * std::max(r, 1.0));
        });
        return;
    }
    case PluginKind::Bars: {
        int n = std::max(1, int(prm.number("countofitems", 8)));
        bool forward = prm.number("forward", 1) != 0;
        double bar = W / n;
        maskBlend(o, i, out, [&](double x, double) {
            double u = std::fmod(x, bar) / bar;
            if (!forward)
                u = 1 - u;
            return coverage((p - u) * bar);
        });
        return;
    }
    default:
        break;
    }
    // Crossfade, also for unknown transitions and three-dimensional looks.
    maskBlend(o, i, out, [&](double, double) { return float(p); });
}

}  // namespace quorvane
