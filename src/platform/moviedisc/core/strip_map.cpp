// quorvane/strip_map.cpp: the pixel loop of strip-mapped frames, split into line slices.
#include "platform/moviedisc/core/strip_map.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/moviedisc/core/slices.h"

namespace quorvane {

namespace {

/// Bilinear sample of a layer at pixel position (fx, fy), edges clamped: the soft edges
/// come from coverage, not from black beyond the picture.
inline void sampleStrip(const Layer& l, float fx, float fy, float out[4]) {
    const float sx = std::clamp(fx - 0.5f, 0.f, float(l.width - 1));
    const float sy = std::clamp(fy - 0.5f, 0.f, float(l.height - 1));
    const int x0 = int(sx), y0 = int(sy);
    const int x1 = std::min(x0 + 1, l.width - 1), y1 = std::min(y0 + 1, l.height - 1);
    const float ax = sx - float(x0), ay = sy - float(y0);
    const float* top = l.line(y0);
    const float* bottom = l.line(y1);
    for (int k = 0; k < 4; ++k) {
        const float t = top[x0 * 4 + k] + (top[x1 * 4 + k] - top[x0 * 4 + k]) * ax;
        const float b = bottom[x0 * 4 + k] + (bottom[x1 * 4 + k] - bottom[x0 * 4 + k]) * ax;
        out[k] = t + (b - t) * ay;
    }
}

/// Adds one tap's sample at across position `pos` (pixel centre) of a strip whose half
/// extent across is `half`.
inline void addTap(const StripTap& tap, float pos, float half, bool columns, float acc[4]) {
    const float offset = pos - half;
    const float cover = std::clamp(half * tap.scale - std::fabs(offset) + 0.5f, 0.f, 1.f);
    if (cover <= 0)
        return;
    const float across = half + offset / tap.scale;
    float c[4];
    if (columns)
        sampleStrip(*tap.layer, tap.along, across, c);
    else
        sampleStrip(*tap.layer, across, tap.along, c);
    const float w = tap.weight * cover;
    const float white = c[3] * tap.lift;  // alpha is 0..255 too
    const float keep = 1.f - tap.lift;
    for (int k = 0; k < 3; ++k)
        acc[k] += w * (c[k] * keep + white);
    acc[3] += w * c[3];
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

void drawStrips(const StripMap& map, Layer& out) {
    const bool columns = map.columns();
    const float half = float(columns ? out.height : out.width) / 2;
    forEachSlice(out.height, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            float* d = out.line(y);
            std::memset(d, 0, sizeof(float) * 4 * size_t(out.width));
            for (int x = 0; x < out.width; ++x) {
                const int strip = columns ? x : y;
                const float pos = float(columns ? y : x) + 0.5f;
                float* acc = d + size_t(x) * 4;
                for (const StripTap* t = map.begin(strip); t != map.end(strip); ++t)
                    addTap(*t, pos, half, columns, acc);
            }
        }
    });
}

}  // namespace quorvane
