// quorvane/turn_transitions.cpp: faces as segments in the plane of the turn (along the
// turn and in depth), projected from an eye in front of the frame. The picture is zoomed
// out as far as the turn needs to stay inside the frame; each output strip meets a face
// in a range of the face's strips, taken with as many taps as it spans (up to eight), so
// faces seen at a slant are filtered rather than thinned out.
#include "platform/moviedisc/core/turn_transitions.h"

#include <algorithm>
#include <cmath>

#include "platform/moviedisc/core/strip_map.h"
#include "platform/moviedisc/core/transition_options.h"

namespace quorvane {

namespace {

/// The eye's distance from the frame, in frame sizes (the longer side): a view about
/// 37 degrees wide, enough depth to read as a turn without stretching the near edge.
constexpr double kTurnEyeDistance = 1.5;
/// Most taps along the turn per output strip and face.
constexpr int kTurnMaxTaps = 8;
/// Light on a face turned fully sideways, as a share of that on a face seen straight on.
constexpr double kTurnSideLight = 0.6;

struct TurnPoint {
    double along, depth;
};

struct TurnFace {
    int picture;  // as StripTap::picture
    TurnPoint a, b;  // the picture's first and last strip
};

/// A turned face as seen: its ends, its span on the screen and its light.
struct SeenTurnFace {
    int picture;
    TurnPoint a, b;
    double from, to;  // screen span along the turn, from < to
    double light;
};

}  // namespace

void mapTurn(TurnShape shape, const TransitionOptions& o, double p, int width, int height,
             StripMap& map) {
    const bool columns = o.horizontal;
    const int strips = columns ? width : height;
    const double L = (columns ? width : height) / 2.0;   // half extent along the turn
    const double M = (columns ? height : width) / 2.0;   // half extent across
    const double eye = kTurnEyeDistance * std::max(width, height);
    p = std::clamp(p, 0.0, 1.0);
    const double sense = o.clockwise ? 1 : -1;

    // The outgoing face lies in the frame's plane (depth 0), the cube's side behind it.
    TurnFace faces[2];
    double centre, angle;
    faces[0] = {0, {-L, 0}, {L, 0}};
    if (shape == TurnShape::Cube) {
        centre = L, angle = sense * p * M_PI / 2;
        faces[1] = o.clockwise ? TurnFace{1, {L, 0}, {L, 2 * L}} : TurnFace{1, {-L, 2 * L}, {-L, 0}};
    } else {
        // The back of the card, read from behind.
        centre = 0, angle = sense * p * M_PI;
        faces[1] = {1, {L, 0}, {-L, 0}};
    }
    const double cs = std::cos(angle), sn = std::sin(angle);
    auto turn = [&](TurnPoint q) {
        const double z = q.depth - centre;
        return TurnPoint{q.along * cs + z * sn, centre - q.along * sn + z * cs};
    };

    SeenTurnFace seen[2];
    int count = 0;
    double reachAlong = 0, reachAcross = 0;
    for (const TurnFace& f : faces) {
        const TurnPoint a = turn(f.a), b = turn(f.b);
        // Faces are drawn from their front only: the normal (d.depth, -d.along) faces the eye.
        const double dx = b.along - a.along, dz = b.depth - a.depth;
        const double vx = (a.along + b.along) / 2, vz = (a.depth + b.depth) / 2 + eye;
        const double facing = -(dz * vx - dx * vz);
        if (facing <= 1e-9)
            continue;
        const double light =
            kTurnSideLight + (1 - kTurnSideLight) * facing / (std::hypot(dx, dz) * std::hypot(vx, vz));
        seen[count++] = {f.picture, a, b, 0, 0, light};
        for (const TurnPoint& q : {a, b}) {
            reachAlong = std::max(reachAlong, std::fabs(q.along) * eye / (q.depth + eye));
            reachAcross = std::max(reachAcross, M * eye / (q.depth + eye));
        }
    }
    // Zoomed out just enough for the turned faces to stay inside the frame.
    const double fit = std::min({1.0, reachAlong > 0 ? L / reachAlong : 1.0,
                                 reachAcross > 0 ? M / reachAcross : 1.0});
    const double focal = fit * eye;
    for (int i = 0; i < count; ++i) {
        SeenTurnFace& f = seen[i];
        const double sa = focal * f.a.along / (f.a.depth + eye);
        const double sb = focal * f.b.along / (f.b.depth + eye);
        f.from = std::min(sa, sb), f.to = std::max(sa, sb);
    }

    map.reset(strips, columns);
    for (int s = 0; s < strips; ++s) {
        const double lo = s - L, hi = lo + 1;  // the strip's screen span, from the middle
        for (int i = 0; i < count; ++i) {
            const SeenTurnFace& f = seen[i];
            const double from = std::max(lo, f.from), to = std::min(hi, f.to);
            if (to - from <= 1e-6)
                continue;
            // Where the eye's ray through screen position x meets the face: u from a to b.
            const double ex = f.b.along - f.a.along, ez = f.b.depth - f.a.depth;
            auto faceAt = [&](double x) {
                const double u = (x * (f.a.depth + eye) / focal - f.a.along) /
                                 (ex - x * ez / focal);
                return std::clamp(u, 0.0, 1.0);
            };
            const double span = std::fabs(faceAt(to) - faceAt(from)) * 2 * L;
            // A tap a source strip and a half: bilinear samples cover that much.
            const int taps = std::clamp(int(std::lround(span)), 1, kTurnMaxTaps);
            for (int t = 0; t < taps; ++t) {
                const double x = from + (t + 0.5) * (to - from) / taps;
                const double u = faceAt(x);
                const double depth = f.a.depth + u * ez;
                StripTap tap;
                tap.picture = f.picture;
                tap.along = float(u * 2 * L);
                tap.scale = float(focal / (depth + eye));
                tap.weight = float((to - from) / taps * f.light);
                map.add(tap);
            }
        }
        map.endStrip();
    }
}

}  // namespace quorvane
