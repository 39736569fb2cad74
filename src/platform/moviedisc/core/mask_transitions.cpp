// quorvane/mask_transitions.cpp: one coverage function per shape over output pixel
// centres, blended in line slices.
#include "platform/moviedisc/core/mask_transitions.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/moviedisc/core/byte_blend.h"
#include "platform/moviedisc/core/frame_parts.h"
#include "platform/moviedisc/core/slices.h"
#include "platform/moviedisc/core/transition_options.h"

namespace quorvane {

namespace {

/// Set by tests: every pixel's weight worked out on its own.
std::atomic<bool> g_referenceMasks{false};

float edgeCoverage(double pixels) { return float(std::clamp(pixels + 0.5, 0.0, 1.0)); }

/// Adds the layer moved by (dx, dy) pixels to line y of out (d), bilinearly, zero beyond the
/// layer. The move is the same for every pixel, so are the weights: only the columns near
/// the layer's edges need their neighbours checked.
void addMoved(const Layer& l, double dx, double dy, int y, float* d) {
    const double sy = y - dy, sx = -dx;  // source position of the pixel's top left neighbour
    const int iy = int(std::floor(sy)), ix = int(std::floor(sx));
    const float ay = float(sy - iy), ax = float(sx - ix);
    const float w[4] = {(1 - ax) * (1 - ay), ax * (1 - ay), (1 - ax) * ay, ax * ay};
    for (int row = 0; row < 2; ++row) {
        const int ly = iy + row;
        if (ly < 0 || ly >= l.height)
            continue;
        const float* line = l.line(ly);
        const float wl = w[row * 2], wr = w[row * 2 + 1];
        // Output columns x whose two neighbours ix + x and ix + x + 1 both lie in the layer.
        const int inFrom = std::clamp(-ix, 0, l.width),
                  inTo = std::clamp(l.width - 1 - ix, 0, l.width);
        for (int x = 0; x < l.width; ++x) {
            const int c = ix + x;
            if (x >= inFrom && x < inTo) {
                const float* p = line + size_t(c) * 4;
                for (int k = 0; k < 4; ++k)
                    d[x * 4 + k] += wl * p[k] + wr * p[k + 4];
                continue;
            }
            if (c >= 0 && c < l.width)
                for (int k = 0; k < 4; ++k)
                    d[x * 4 + k] += wl * line[size_t(c) * 4 + k];
            if (c + 1 >= 0 && c + 1 < l.width)
                for (int k = 0; k < 4; ++k)
                    d[x * 4 + k] += wr * line[size_t(c + 1) * 4 + k];
        }
    }
}

/// The angle of (X, Y) from the upward axis, clockwise, as a number rising monotonically
/// from 0 to 4 with the angle, equal to it at each quarter turn.
inline double quarterTurns(double X, double Y) {
    if (X >= 0)
        return Y >= 0 ? X / (X + Y) : 1 + -Y / (X - Y);
    return Y < 0 ? 2 + -X / (-X - Y) : 3 + Y / (Y - X);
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

namespace {

/// A run of a line's columns [from, to) weighted alike (0 or kBlendOne), or each by its own
/// coverage (kOwnWeights).
struct Run {
    int from, to, weight;
};
constexpr int kOwnWeights = -1;

/// Appends a run (nothing when empty).
void addRun(std::vector<Run>& runs, int from, int to, int weight) {
    if (from < to)
        runs.push_back({from, to, weight});
}

/// The output column of pixel centre u, kept within a frame width wide (and one beyond).
int columnAt(double u, int width) { return int(std::clamp(std::floor(u), -1.0, width + 1.0)); }

/// The runs of a line for a shape whole within halfWidth of x = centre and absent beyond
/// reach (either negative: nowhere), in a frame width wide. A pixel of margin either side
/// keeps rounding away from the limits.
void symmetricRuns(double centre, double halfWidth, double reach, int width,
                   std::vector<Run>& runs) {
    if (reach < 0) {
        addRun(runs, 0, width, 0);
        return;
    }
    const int edgeFrom = std::clamp(columnAt(centre - reach - 1.5, width) + 1, 0, width);
    const int edgeTo = std::clamp(columnAt(centre + reach + 0.5, width) + 1, edgeFrom, width);
    int fullFrom = edgeTo, fullTo = edgeTo;
    if (halfWidth > 1) {
        fullFrom = std::clamp(columnAt(centre - halfWidth + 0.5, width) + 1, edgeFrom, edgeTo);
        fullTo = std::clamp(columnAt(centre + halfWidth - 1.5, width) + 1, fullFrom, edgeTo);
    }
    addRun(runs, 0, edgeFrom, 0);
    addRun(runs, edgeFrom, fullFrom, kOwnWeights);
    addRun(runs, fullFrom, fullTo, kBlendOne);
    addRun(runs, fullTo, edgeTo, kOwnWeights);
    addRun(runs, edgeTo, width, 0);
}

/// Calls blend(mask, runs, columnsOnly) with the shape's coverage of the incoming picture,
/// mask(x, y) at output pixel centres of a width x height frame, runs(y, list) appending the
/// runs of the line through y and columnsOnly when the coverage does not change from line to
/// line.
template <class Blend>
void withMask(MaskShape shape, const TransitionOptions& o, double p, int width, int height,
              Blend blend) {
    const double W = width, H = height;
    p = std::clamp(p, 0.0, 1.0);
    auto anywhere = [width](double, std::vector<Run>& runs) {
        addRun(runs, 0, width, kOwnWeights);
    };
    switch (shape) {
    case MaskShape::Cut:
        blend([&](double, double) { return p < 0.5 ? 0.f : 1.f; }, anywhere, true);
        return;
    case MaskShape::Crossfade:
        blend([&](double, double) { return float(p); }, anywhere, true);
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
        blend(
            [&](double x, double y) {
                const double s = std::fabs(x - cx) / rx + std::fabs(y - cy) / ry;
                return edgeCoverage((edge - s) / gradient);
            },
            [&](double y, std::vector<Run>& runs) {
                // Whole while s <= edge - gradient / 2, absent from s >= edge + gradient / 2.
                const double left = edge - std::fabs(y - cy) / ry;
                symmetricRuns(cx, (left - gradient / 2) * rx, (left + gradient / 2) * rx, width,
                              runs);
            },
            false);
        return;
    }
    case MaskShape::Iris: {
        const double cx = o.offsetX * W, cy = o.offsetY * H;
        double reach = 0;
        for (double px : {0.0, W})
            for (double py : {0.0, H})
                reach = std::max(reach, std::hypot(px - cx, py - cy));
        const double radius = -0.5 + p * (reach + 1);
        blend(
            [&](double x, double y) {
                // Frame distances overflow nothing: the plain root is hypot's value, at a
                // fraction of its cost.
                const double dx = x - cx, dy = y - cy;
                return edgeCoverage(radius - std::sqrt(dx * dx + dy * dy));
            },
            [&](double y, std::vector<Run>& runs) {
                // Whole within radius - 1/2 of the centre, absent from radius + 1/2.
                const double dy = std::fabs(y - cy);
                auto halfChord = [dy](double r) {
                    return r > dy ? std::sqrt(r * r - dy * dy) : -1.0;
                };
                symmetricRuns(cx, halfChord(radius - 0.5), halfChord(radius + 0.5), width, runs);
            },
            false);
        return;
    }
    case MaskShape::Clock: {
        const double cx = W / 2, cy = H / 2, sweep = 2 * M_PI * p;
        const double turn = o.clockwise ? 1 : -1;  // X = turn * (x - cx)
        // Only pixels within two pixels of the hand, of twelve o'clock or of the middle need
        // the exact angle; elsewhere a cheap monotonic stand-in for it decides.
        const double handX = std::sin(sweep), handY = std::cos(sweep);  // up is +Y
        const double handTurn = p >= 1 ? 4 : quarterTurns(handX, handY);
        auto mask = [&](double x, double y) {
            const double X = turn * (x - cx), Y = cy - y;
            const bool nearHand =
                std::fabs(X * handY - Y * handX) < 2 && X * handX + Y * handY > -2;
            const bool nearNoon = std::fabs(X) < 2 && Y > -2;
            if (nearHand || nearNoon || std::fabs(X) + std::fabs(Y) < 3) {
                double a = std::atan2(X, Y);  // from twelve o'clock, clockwise
                if (a < 0)
                    a += 2 * M_PI;
                return edgeCoverage((sweep - a) * std::max(std::hypot(X, Y), 1.0));
            }
            return quarterTurns(X, Y) < handTurn ? 1.f : 0.f;
        };
        blend(
            mask,
            [&](double y, std::vector<Run>& runs) {
                // The stand-in changes only on the hand and at twelve o'clock, both within the
                // near bands: between the bands a line is plain, as its two ends show.
                const double Y = cy - y, far = 1e9;
                std::pair<double, double> bands[3];  // ranges of X, open
                int count = 0;
                if (std::fabs(Y) < 3)
                    bands[count++] = {std::fabs(Y) - 3, 3 - std::fabs(Y)};
                if (Y > -2)
                    bands[count++] = {-2, 2};
                double lo = -far, hi = far;  // |X * handY - Y * handX| < 2
                if (std::fabs(handY) > 1e-9) {
                    lo = (Y * handX - 2) / handY, hi = (Y * handX + 2) / handY;
                    if (lo > hi)
                        std::swap(lo, hi);
                } else if (std::fabs(Y * handX) >= 2) {
                    hi = lo;
                }
                if (std::fabs(handX) > 1e-9) {  // X * handX + Y * handY > -2
                    const double limit = (-2 - Y * handY) / handX;
                    if (handX > 0)
                        lo = std::max(lo, limit);
                    else
                        hi = std::min(hi, limit);
                } else if (Y * handY <= -2) {
                    hi = lo;
                }
                if (lo < hi)
                    bands[count++] = {lo, hi};
                // As columns, two pixels wider, in order.
                std::pair<int, int> columns[3];
                for (int i = 0; i < count; ++i) {
                    const double a = cx + turn * bands[i].first, b = cx + turn * bands[i].second;
                    const int from = std::clamp(columnAt(std::min(a, b) - 2.5, width), 0, width);
                    columns[i] = {
                        from, std::clamp(columnAt(std::max(a, b) + 1.5, width) + 1, from, width)};
                }
                std::sort(columns, columns + count);
                auto plain = [&](int from, int to) {
                    if (from >= to)
                        return;
                    const float first = mask(from + 0.5, y), last = mask(to - 0.5, y);
                    const bool alike = first == last && (first == 0.f || first == 1.f);
                    addRun(runs, from, to, alike ? int(first) * kBlendOne : kOwnWeights);
                };
                int x = 0;
                for (int i = 0; i < count; ++i) {
                    plain(x, columns[i].first);
                    const int from = std::max(x, columns[i].first);
                    addRun(runs, from, std::max(from, columns[i].second), kOwnWeights);
                    x = std::max(x, columns[i].second);
                }
                plain(x, width);
            },
            false);
        return;
    }
    case MaskShape::Bars: {
        // At least two pixels a bar.
        const int n = std::clamp(o.count, 1, std::max(1, width / 2));
        const double bar = W / n;
        blend(
            [&](double x, double) {
                // The position within its bar (x >= 0), without fmod's cost.
                double u = std::clamp(x / bar - std::floor(x / bar), 0.0, 1.0);
                if (!o.forward)
                    u = 1 - u;
                return edgeCoverage((p - u) * bar);
            },
            anywhere, true);
        return;
    }
    }
}

}  // namespace

void drawMask(MaskShape shape, const TransitionOptions& options, double p, const Layer& outgoing,
              const Layer& incoming, Layer& out) {
    withMask(shape, options, p, out.width, out.height,
             [&](auto mask, auto, bool) { blendByMask(outgoing, incoming, out, mask); });
}

namespace {

/// Whether the shape takes one weight for the whole frame, and which at progress p.
bool oneWeight(MaskShape shape, double p, int& weight) {
    if (shape != MaskShape::Cut && shape != MaskShape::Crossfade)
        return false;
    const double q = std::clamp(p, 0.0, 1.0);
    const double share = shape == MaskShape::Cut ? (q < 0.5 ? 0 : 1) : q;
    weight = int(std::lround(share * kBlendOne));
    return true;
}

}  // namespace

void drawMaskBgrx(MaskShape shape, const TransitionOptions& options, double p,
                  const uint8_t* outgoing, const uint8_t* incoming, uint8_t* out, int width,
                  int height, const LinesPainted* painted) {
    if (int weight = 0; oneWeight(shape, p, weight)) {
        const size_t stride = size_t(width) * 4;
        forEachBand(height, painted, out, stride, [&](int first, int end, const BandLines& lines) {
            blendBgrx(outgoing + first * stride, incoming + first * stride, weight,
                      (end - first) * width, lines.line(first));
        });
        return;
    }
    const bool reference = g_referenceMasks.load(std::memory_order_relaxed);
    withMask(shape, options, p, width, height, [&](auto mask, auto runsOf, bool columnsOnly) {
        forEachBand(
            height, painted, out, size_t(width) * 4,
            [&](int first, int end, const BandLines& lines) {
                std::vector<uint16_t> weights(static_cast<size_t>(width));
                std::vector<Run> runs;
                auto weigh = [&](int y, int from, int to) {
                    for (int x = from; x < to; ++x)
                        weights[size_t(x)] = uint16_t(mask(x + 0.5, y + 0.5) * kBlendOne + 0.5f);
                };
                if (columnsOnly && !reference)
                    weigh(first, 0, width);
                for (int y = first; y < end; ++y) {
                    const size_t line = size_t(y) * size_t(width) * 4;
                    uint8_t* const into = lines.line(y);
                    // Columns [from, to) of the line by their own weights.
                    auto mixed = [&](int from, int to) {
                        if (from >= to)
                            return;
                        if (!columnsOnly || reference)
                            weigh(y, from, to);
                        const size_t at = line + size_t(from) * 4;
                        blendBgrx(outgoing + at, incoming + at, weights.data() + from, to - from,
                                  into + size_t(from) * 4);
                    };
                    auto copy = [&](const uint8_t* picture, int from, int to) {
                        if (from < to)
                            std::memcpy(into + size_t(from) * 4, picture + line + size_t(from) * 4,
                                        size_t(to - from) * 4);
                    };
                    runs.clear();
                    if (reference)
                        addRun(runs, 0, width, kOwnWeights);
                    else
                        runsOf(y + 0.5, runs);
                    for (const Run& run : runs) {
                        if (run.weight == kOwnWeights)
                            mixed(run.from, run.to);
                        else
                            copy(run.weight == 0 ? outgoing : incoming, run.from, run.to);
                    }
                }
            });
    });
}

void maskParts(MaskShape shape, const TransitionOptions& options, double p, int width, int height,
               FrameParts& outgoing, FrameParts& incoming) {
    // A picture is read where its weight is not 0 (or, for the outgoing one, not whole),
    // and wherever a pixel is weighted on its own.
    auto whole = [&](bool outgoingRead, bool incomingRead) {
        outgoing.reset(width, height, outgoingRead);
        incoming.reset(width, height, incomingRead);
    };
    if (int weight = 0; oneWeight(shape, p, weight)) {
        const bool outgoingShows = weight < kBlendOne;
        const bool incomingShows = weight > 0;
        return whole(outgoingShows, incomingShows);
    }
    if (g_referenceMasks.load(std::memory_order_relaxed))
        return whole(true, true);
    withMask(shape, options, p, width, height, [&](auto, auto runsOf, bool columnsOnly) {
        if (columnsOnly)
            return whole(true, true);
        whole(false, false);
        std::vector<Run> runs;
        for (int y = 0; y < height; ++y) {
            runs.clear();
            runsOf(y + 0.5, runs);
            for (const Run& run : runs) {
                if (run.weight != kBlendOne)
                    outgoing.add(y, run.from, run.to);
                if (run.weight != 0)
                    incoming.add(y, run.from, run.to);
            }
        }
    });
}

void setReferenceMasksForTesting(bool on) { g_referenceMasks = on; }

namespace {

/// The moves of the outgoing and the incoming picture of a push at progress p.
struct PushMoves {
    double dx, dy, inDx, inDy;
};

PushMoves pushMoves(const TransitionOptions& o, double p, int width, int height) {
    const double W = width, H = height;
    p = std::clamp(p, 0.0, 1.0);
    const double dx = o.moveX * W * p, dy = o.moveY * H * p;
    return {dx, dy, dx - o.moveX * W, dy - o.moveY * H};
}

}  // namespace

void drawPush(const TransitionOptions& o, double p, const Layer& outgoing, const Layer& incoming,
              Layer& out) {
    const PushMoves m = pushMoves(o, p, out.width, out.height);
    forEachSlice(out.height, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            float* d = out.line(y);
            std::fill(d, d + size_t(out.width) * 4, 0.f);
            addMoved(outgoing, m.dx, m.dy, y, d);
            addMoved(incoming, m.inDx, m.inDy, y, d);
        }
    });
}

void drawPushBgrx(const TransitionOptions& o, double p, const uint8_t* outgoing,
                  const uint8_t* incoming, uint8_t* out, int width, int height,
                  const LinesPainted* painted) {
    const PushMoves m = pushMoves(o, p, width, height);
    forEachBand(height, painted, out, size_t(width) * 4,
                [&](int first, int end, const BandLines& lines) {
                    MovedLine line(width);
                    for (int y = first; y < end; ++y) {
                        line.clear();
                        line.add(outgoing, height, m.dx, m.dy, y);
                        line.add(incoming, height, m.inDx, m.inDy, y);
                        line.write(lines.line(y));
                    }
                });
}

void pushParts(const TransitionOptions& options, double p, int width, int height,
               FrameParts& outgoing, FrameParts& incoming) {
    const PushMoves m = pushMoves(options, p, width, height);
    outgoing.reset(width, height, false);
    incoming.reset(width, height, false);
    auto take = [&](FrameParts& parts, double dx, double dy) {
        MovedSource s;
        for (int y = 0; y < height; ++y)
            if (movedSourceOf(width, height, dx, dy, y, s))
                parts.addBox(s.sourceFrom, s.iy, s.sourceTo, s.iy + 2);
    };
    take(outgoing, m.dx, m.dy);
    take(incoming, m.inDx, m.inDy);
}

}  // namespace quorvane
