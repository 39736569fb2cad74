// quorvane/mask_transitions.cpp: one coverage function per shape over output pixel
// centres, blended in line slices.
#include "platform/moviedisc/core/mask_transitions.h"

#include <algorithm>
#include <cmath>

#include "platform/moviedisc/core/slices.h"
#include "platform/moviedisc/core/transition_options.h"

namespace quorvane {

namespace {

float edgeCoverage(double pixels) { return float(std::clamp(pixels + 0.5, 0.0, 1.0)); }

/// Bilinear sample of a layer at pixel position (fx, fy) (centres at .5), zero outside.
void sampleOrZero(const Layer& l, double fx, double fy, float out[4]) {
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
template <class Mask> void blendByMask(const Layer& o, const Layer& i, Layer& out, Mask mask) {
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

void drawMask(MaskShape shape, const TransitionOptions& o, double p, const Layer& outgoing,
              const Layer& incoming, Layer& out) {
    const double W = out.width, H = out.height;
    p = std::clamp(p, 0.0, 1.0);
    switch (shape) {
    case MaskShape::Cut:
        blendByMask(outgoing, incoming, out, [&](double, double) { return p < 0.5 ? 0.f : 1.f; });
        return;
    case MaskShape::Crossfade:
        blendByMask(outgoing, incoming, out, [&](double, double) { return float(p); });
        return;
    case MaskShape::Wipe: {
        // s = 0 at the starting point, 2 at the farthest corner: a straight edge from a
        // corner, a diamond from any point inside.
        const double rx = std::max(o.offsetX, 1 - o.offsetX) * W;
        const double ry = std::max(o.offsetY, 1 - o.offsetY) * H;
        const double cx = o.offsetX * W, cy = o.offsetY * H;
        const double gradient = std::hypot(1 / rx, 1 / ry);  // change of s per pixel
        // Half a pixel beyond either end: nothing new at 0, nothing old at 1.
        const double edge = -0.5 * gradient + p * (2 + gradient);
        blendByMask(outgoing, incoming, out, [&](double x, double y) {
            const double s = std::fabs(x - cx) / rx + std::fabs(y - cy) / ry;
            return edgeCoverage((edge - s) / gradient);
        });
        return;
    }
    case MaskShape::Iris: {
        const double cx = o.offsetX * W, cy = o.offsetY * H;
        double reach = 0;
        for (double px : {0.0, W})
            for (double py : {0.0, H})
                reach = std::max(reach, std::hypot(px - cx, py - cy));
        const double radius = -0.5 + p * (reach + 1);
        blendByMask(outgoing, incoming, out, [&](double x, double y) {
            return edgeCoverage(radius - std::hypot(x - cx, y - cy));
        });
        return;
    }
    case MaskShape::Clock: {
        const double cx = W / 2, cy = H / 2, sweep = 2 * M_PI * p;
        blendByMask(outgoing, incoming, out, [&](double x, double y) {
            double a = std::atan2(x - cx, -(y - cy));  // from twelve o'clock, clockwise
            if (a < 0)
                a += 2 * M_PI;
            if (!o.clockwise)
                a = 2 * M_PI - a;
            const double r = std::hypot(x - cx, y - cy);
            return edgeCoverage((sweep - a) * std::max(r, 1.0));
        });
        return;
    }
    case MaskShape::Bars: {
        // At least two pixels a bar.
        const int n = std::clamp(o.count, 1, std::max(1, out.width / 2));
        const double bar = W / n;
        blendByMask(outgoing, incoming, out, [&](double x, double) {
            double u = std::fmod(x, bar) / bar;
            if (!o.forward)
                u = 1 - u;
            return edgeCoverage((p - u) * bar);
        });
        return;
    }
    }
}

void drawPush(const TransitionOptions& o, double p, const Layer& outgoing, const Layer& incoming,
              Layer& out) {
    const double W = out.width, H = out.height;
    p = std::clamp(p, 0.0, 1.0);
    const double fx = o.moveX, fy = o.moveY;
    const double dx = fx * W * p, dy = fy * H * p;
    forEachSlice(out.height, [&](int first, int end) {
        float a[4], b[4];
        for (int y = first; y < end; ++y) {
            float* d = out.line(y);
            for (int x = 0; x < out.width; ++x) {
                sampleOrZero(outgoing, x + 0.5 - dx, y + 0.5 - dy, a);
                sampleOrZero(incoming, x + 0.5 - dx + fx * W, y + 0.5 - dy + fy * H, b);
                for (int k = 0; k < 4; ++k)
                    d[x * 4 + k] = a[k] + b[k];
            }
        }
    });
}

}  // namespace quorvane
