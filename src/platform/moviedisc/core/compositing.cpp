// quorvane/compositing.cpp: layer operations, each split into line slices.
#include "platform/moviedisc/core/compositing.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/moviedisc/core/slices.h"

namespace quorvane {

namespace {

/// Lines and columns of the viewport that pixels centres fall in.
void viewSpan(int width, int height, const Viewport& view, int& x0, int& x1, int& y0, int& y1) {
    // A pixel belongs to the view when its centre does, the far edge excluded, so views that touch
    // share no column. With x 10.5 and width 4 the columns are 10 to 13, whose centres run from
    // 10.5 to 13.5.
    x0 = std::clamp(int(std::ceil(view.x - 0.5)), 0, width);
    x1 = std::clamp(int(std::ceil(view.x + view.width - 0.5)), 0, width);
    y0 = std::clamp(int(std::ceil(view.y - 0.5)), 0, height);
    y1 = std::clamp(int(std::ceil(view.y + view.height - 0.5)), 0, height);
}

// Writes whole lines, zeroes outside the view included, so the layer's earlier content does not
// matter. The colour is asked for once per line and should depend on y alone, since lines are
// handed out in slices.
template <class F> void fillView(Layer& layer, const Viewport& view, F colorOfLine) {
    int x0, x1, y0, y1;
    viewSpan(layer.width, layer.height, view, x0, x1, y0, y1);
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

/// The gradient's colour of line y within view.
void gradientColor(const Viewport& view, int y, const float rgb[3], float* c) {
    double t = std::clamp((y + 0.5 - view.y) / std::max(view.height, 1.0), 0.0, 1.0);
    float f = float(1.0 - 0.75 * t);
    for (int k = 0; k < 3; ++k)
        c[k] = rgb[k] * f;
}

}  // namespace

void fillColor(Layer& layer, const Viewport& view, const float rgb[3]) {
    fillView(layer, view, [&](int, float* c) { std::copy(rgb, rgb + 3, c); });
}

void fillGradient(Layer& layer, const Viewport& view, const float rgb[3]) {
    fillView(layer, view, [&](int y, float* c) { gradientColor(view, y, rgb, c); });
}

void fillColorBgrx(uint8_t* bgrx, int width, int height, const Viewport& view, const float rgb[3],
                   bool gradient) {
    int x0, x1, y0, y1;
    viewSpan(width, height, view, x0, x1, y0, y1);
    // Slices count from the view's first line, hence y0 is added back inside.
    forEachSlice(y1 - y0, [&](int first, int end) {
        for (int y = y0 + first; y < y0 + end; ++y) {
            float c[3] = {rgb[0], rgb[1], rgb[2]};
            if (gradient)
                gradientColor(view, y, rgb, c);
            uint8_t pixel[4] = {0, 0, 0, 0};
            // Index 2 - k turns r, g, b into b, g, r. Clamping comes before the rounding half, so
            // the largest value, 255.5, still truncates to 255; the fourth byte stays 0.
            for (int k = 0; k < 3; ++k)
                pixel[2 - k] = uint8_t(std::clamp(c[k], 0.f, 255.f) + 0.5f);
            fillBgrxPixels(bgrx + (size_t(y) * size_t(width) + size_t(x0)) * 4, x1 - x0, pixel);
        }
    });
}

void clear(Layer& layer) { std::fill(layer.pixels->begin(), layer.pixels->end(), 0.f); }

void over(Layer& dst, const Layer& top) {
    forEachSlice(dst.height, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            float* d = dst.line(y);
            const float* t = top.line(y);
            for (int x = 0; x < dst.width * 4; x += 4) {
                // Colours are premultiplied by alpha, so top is added unweighted. With top at 100
                // and alpha 127.5 over an opaque 200, keep is 0.5 and the result is 200 with alpha
                // 255. top must be at least as large as dst.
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
            // Colour and alpha shrink together, which keeps the pixels premultiplied for a later
            // over.
            for (int x = 0; x < layer.width * 4; ++x)
                d[x] *= factor;
        }
    });
}

void flattenOnBlack(Layer& layer) {
    forEachSlice(layer.height, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            float* d = layer.line(y);
            // Premultiplied colour over black is the colour itself, so alpha is the one channel to
            // change.
            for (int x = 0; x < layer.width * 4; x += 4)
                d[x + 3] = 255.f;
        }
    });
}

}  // namespace quorvane
