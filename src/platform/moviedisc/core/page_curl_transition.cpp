// quorvane/page_curl_transition.cpp: the page seen from straight above, in the page's own
// coordinate x that runs against the roll (mirrored for a backward curl). The cylinder's
// axis lies at `axis`; the page beyond it winds up the cylinder and, after half a turn,
// lies flat on top of the page, back side up. Each output column is probed at eight
// points; neighbouring probes on the same side of the page within a pixel of the picture
// make one tap, so the fold keeps the page's detail filtered instead of shimmering.
#include "platform/moviedisc/core/page_curl_transition.h"

#include <algorithm>
#include <cmath>

#include "platform/moviedisc/core/strip_map.h"
#include "platform/moviedisc/core/transition_options.h"

namespace quorvane {

namespace {

constexpr int kCurlProbes = 8;
/// Cylinder radius at the start and at the end, in frame widths.
constexpr double kCurlStartRadius = 0.15, kCurlEndRadius = 0.06;
/// Share of white on the page's back, and the darkest the fold and the shadow get.
constexpr float kCurlBackLift = 0.6f;
constexpr double kCurlFoldDarkening = 0.35, kCurlShadowDarkening = 0.5;

enum class PageSide { Front, Back, Beneath };

struct PageProbe {
    PageSide side;
    double x;  // position on its picture, page coordinates
    double light;
};

}  // namespace

void mapPageCurl(const TransitionOptions& o, double p, int width, StripMap& map) {
    const double W = width;
    p = std::clamp(p, 0.0, 1.0);
    const double r = W * (kCurlStartRadius + (kCurlEndRadius - kCurlStartRadius) * p);
    // From the right edge (nothing lifted) until the cylinder has left the frame.
    const double axis = W - p * (W + W * kCurlEndRadius);
    // Where the page ends as seen: on the lower half of the cylinder or past it.
    const double reach = axis + r * std::sin(std::clamp((W - axis) / r, 0.0, M_PI / 2));
    const double shadowWidth = 0.5 * r + 1;

    auto probe = [&](double x) -> PageProbe {
        if (x < axis) {
            const double back = axis + M_PI * r + (axis - x);
            if (back <= W)
                return {PageSide::Back, back, 1};
            return {PageSide::Front, x, 1};
        }
        if (x <= axis + r) {
            const double t = (x - axis) / r;
            const double back = axis + r * (M_PI - std::asin(t));
            if (back <= W)
                return {PageSide::Back, back, 0.85 + 0.15 * t};
            const double front = axis + r * std::asin(t);
            if (front <= W)
                return {PageSide::Front, front, 1 - kCurlFoldDarkening * t * t};
        }
        const double d = std::max(0.0, x - reach);
        return {PageSide::Beneath, x, 1 - kCurlShadowDarkening * std::exp(-d / shadowWidth)};
    };

    map.reset(width, true);
    for (int s = 0; s < width; ++s) {
        // Output column s holds page positions [x0, x0 + 1).
        const double x0 = o.forward ? s : W - s - 1;
        PageProbe run{};
        double sumX = 0, sumLight = 0;
        int n = 0;
        auto flush = [&] {
            if (!n)
                return;
            StripTap tap;
            tap.picture = run.side == PageSide::Beneath ? 1 : 0;
            const double x = sumX / n;
            tap.along = float(o.forward ? x : W - x);
            tap.weight = float(sumLight / kCurlProbes);
            tap.lift = run.side == PageSide::Back ? kCurlBackLift : 0.f;
            map.add(tap);
            n = 0, sumX = 0, sumLight = 0;
        };
        for (int i = 0; i < kCurlProbes; ++i) {
            const PageProbe q = probe(x0 + (i + 0.5) / kCurlProbes);
            if (n && (q.side != run.side || std::fabs(q.x - run.x) > 1))
                flush();
            if (!n)
                run = q;
            sumX += q.x, sumLight += q.light, ++n;
        }
        flush();
        map.endStrip();
    }
}

}  // namespace quorvane
